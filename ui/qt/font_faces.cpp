#include "qt/font_faces.h"

#include "forms/program_fonts.h"
#include "forms/units.h"
#include "qt/native_text.h"

#include <QApplication>

#include <array>
#include <utility>

QString SystemFace(std::string_view describedFace) {
    constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kFaces{{
        {kSansSerif, "Liberation Sans"},
        {kArial, "Liberation Sans"},
    }};
    for (const auto& [described, platform] : kFaces) {
        if (described == describedFace) {
            return ToQString(platform);
        }
    }
    return ToQString(describedFace);
}

QFont MakeFont(const FontSpec& described, int pixels) {
    QFont font(SystemFace(described.face));
    font.setPixelSize(pixels);
    font.setBold(described.bold);
    return font;
}

QFont DescribedFont(const std::optional<FontSpec>& described, int dpi) {
    if (!described) {
        return QApplication::font();
    }
    return MakeFont(*described, PointsToPixels(described->points, dpi));
}
