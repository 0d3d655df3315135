#pragma once

#include <QFont>
#include <QString>

class QLabel;

// Sets a label's text in the given font, or, only when the whole text would not fit in the label, in the
// largest smaller size of the same font that does.
void SetFittedText(QLabel& label, const QString& text, const QFont& font);
