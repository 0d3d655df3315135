#pragma once

#include <QFont>
#include <QString>

class QLabel;

// Sets a label's text in its own font, or, only when the whole text would not fit in the label, in the
// largest smaller size of the same font that does: a clipped figure would read as another number.
void SetFittedText(QLabel& label, const QString& text, const QFont& font);
