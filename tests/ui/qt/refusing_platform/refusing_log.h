#pragma once

#include <QLoggingCategory>
#include <QString>

class QWindow;

// Where the refusing platform says what it does: orvelin.refusing.
Q_DECLARE_LOGGING_CATEGORY(RefusingLog)

// A window as the log names it: its object name, its type and its title.
QString Described(const QWindow& window);
