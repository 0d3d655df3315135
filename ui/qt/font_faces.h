#pragma once

#include "forms/font_spec.h"

#include <QFont>
#include <QString>

#include <optional>
#include <string_view>

// The face a described font is drawn with here. The windows are laid out with the Windows faces;
// Liberation Sans has their metrics, so texts keep the room the layout gives them. A face the table does
// not know is asked for as it is, and fontconfig finds the nearest.
QString SystemFace(std::string_view describedFace);

// The described font at a character height of `pixels`.
QFont MakeFont(const FontSpec& described, int pixels);

// A described font, before any shrinking to fit; the application's own for nothing. Set in pixels at the
// layout's own dots per inch, so that text keeps its proportion to the controls whatever the screen
// reports; Qt scales both alike.
QFont DescribedFont(const std::optional<FontSpec>& described, int dpi);
