#include "win32/font_faces.h"

#include "forms/program_fonts.h"
#include "win32/native_text.h"

namespace {

struct FaceMapping {
    std::string_view described;
    const wchar_t* system;
};

// The one place where a described face becomes another.
constexpr FaceMapping kFaceMappings[] = {
    {kSansSerif, L"Microsoft Sans Serif"},
};

}  // namespace

std::wstring SystemFace(std::string_view describedFace) {
    for (const FaceMapping& mapping : kFaceMappings) {
        if (mapping.described == describedFace) {
            return mapping.system;
        }
    }
    return ToWide(describedFace);
}

FontHandle MakeFont(const FontSpec& described, int pixels) {
    // A negative height asks for the character height without the leading, as a size in points does.
    // Every face the windows name is a sans-serif one: where the system lacks it, it takes another of
    // that family rather than its default face.
    return FontHandle(CreateFontW(-pixels, 0, 0, 0, described.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                                  DEFAULT_CHARSET, OUT_OUTLINE_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                                  VARIABLE_PITCH | FF_SWISS, SystemFace(described.face).c_str()));
}
