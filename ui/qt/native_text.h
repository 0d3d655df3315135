#pragma once

#include <QString>

#include <string>
#include <string_view>

// The description's and the behaviour's texts are UTF-8; Qt's are UTF-16.
inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToUtf8(const QString& text) { return text.toStdString(); }
