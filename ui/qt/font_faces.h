#pragma once

#include "forms/font_spec.h"

#include <QFont>
#include <QString>

#include <string_view>

// The face a described font is drawn with here. The windows are laid out with the Windows faces;
// Liberation Sans has their metrics, so texts keep the room the layout gives them. A face the table does
// not know is asked for as it is, and fontconfig finds the nearest.
QString SystemFace(std::string_view describedFace);

// The described font at a character height of `pixels`.
QFont MakeFont(const FontSpec& described, int pixels);
