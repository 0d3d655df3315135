/*
 * Converts by explicit length, so the view needs no terminating null.
 */
#include "qt/native_text.h"

QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

std::string ToUtf8(const QString& text) { return text.toStdString(); }
