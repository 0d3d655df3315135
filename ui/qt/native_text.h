#pragma once

#include <QString>

#include <string>
#include <string_view>

// The description's and the behaviour's texts are UTF-8; Qt's are UTF-16. These two are the only crossing.

QString ToQString(std::string_view text);
std::string ToUtf8(const QString& text);
