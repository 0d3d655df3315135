// The About picture as a person sees it at 96, 144 and 192 dpi: pixel for pixel the rendering made for
// that dpi from the drawing, read here from the resources' folder with the system's decoder, from the
// picture box's top-left corner at its size at 96 dpi grown with the dpi, and as sharp as that
// rendering, which the 96 dpi one blown up is not; at 120 dpi, the 144 dpi one reduced, near the test's
// own reduction of it. The window is made at the system's dpi and moved to
// the others as to another screen (tools/check_windows.sh runs these on a system at 96 and at 144 dpi,
// with the other Win32Dpi tests).
#include "area_average.h"
#include "banknote_edge.h"
#include "forms/about_description.h"
#include "forms/units.h"
#include "win32/dpi_functions.h"
#include "window_fixture.h"

#include <wincodec.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <ostream>
#include <vector>

namespace {

struct PictureCase {
    int dpi;
    // The rendering drawn at it, as resources/render.sh makes it, and its size.
    const wchar_t* file;
    int width;
    int height;
    // The size it is drawn at: its own at the dpi it was made for.
    int drawnWidth;
    int drawnHeight;
};

void PrintTo(const PictureCase& c, std::ostream* out) { *out << c.dpi << " dpi"; }

// Releases a COM interface when it goes.
struct Release {
    void operator()(IUnknown* object) const { object->Release(); }
};
template <typename T>
using Com = std::unique_ptr<T, Release>;

// A picture file decoded by the system, its top row first as the file holds it.
struct Decoded {
    int width = 0;
    int height = 0;
    std::vector<DWORD> pixels;  // 0x00RRGGBB
    COLORREF At(int x, int y) const {
        const DWORD pixel =
            pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
        return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
    }
};

std::optional<Decoded> Decode(const std::wstring& path) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IWICImagingFactory* factory = nullptr;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory)))) {
        return std::nullopt;
    }
    const Com<IWICImagingFactory> ownedFactory(factory);
    IWICBitmapDecoder* decoder = nullptr;
    if (FAILED(factory->CreateDecoderFromFilename(path.c_str(), nullptr, GENERIC_READ, WICDecodeMetadataCacheOnLoad,
                                                  &decoder))) {
        return std::nullopt;
    }
    const Com<IWICBitmapDecoder> ownedDecoder(decoder);
    IWICBitmapFrameDecode* frame = nullptr;
    if (FAILED(decoder->GetFrame(0, &frame))) {
        return std::nullopt;
    }
    const Com<IWICBitmapFrameDecode> ownedFrame(frame);
    IWICFormatConverter* converter = nullptr;
    if (FAILED(factory->CreateFormatConverter(&converter))) {
        return std::nullopt;
    }
    const Com<IWICFormatConverter> ownedConverter(converter);
    UINT width = 0;
    UINT height = 0;
    if (FAILED(converter->Initialize(frame, GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone, nullptr, 0.0,
                                     WICBitmapPaletteTypeCustom)) ||
        FAILED(converter->GetSize(&width, &height))) {
        return std::nullopt;
    }
    Decoded decoded{static_cast<int>(width), static_cast<int>(height),
                    std::vector<DWORD>(static_cast<std::size_t>(width) * height)};
    if (FAILED(converter->CopyPixels(nullptr, width * 4, width * height * 4,
                                     reinterpret_cast<BYTE*>(decoded.pixels.data())))) {
        return std::nullopt;
    }
    return decoded;
}

class Win32DpiPicture : public Form1Fixture, public testing::WithParamInterface<PictureCase> {
protected:
    // The About window, shown and laid out at `dpi`: made at the system's, then told of the new one as
    // when it moves to a screen of that dpi; and the picture box's place in its client area.
    HWND OpenAboutAt(int dpi) {
        AboutWindow* about = OpenAbout();
        if (!about) {
            return nullptr;
        }
        HWND window = about->Handle();
        if (WindowDpi(window) != dpi) {
            SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), 0);
        }
        SetForegroundWindow(window);
        Pump();
        box_ = ToPixels(AboutDescription().InClientArea(AboutDescription().Control("Picture1")), dpi);
        return window;
    }

    PixelRect box_{};
};

}  // namespace

TEST_P(Win32DpiPicture, RenderingOfTheDpiAtItsSizePixelForPixel) {
    const PictureCase& c = GetParam();
    const std::optional<Decoded> expected = Decode(BesideTests(ORVELIN_RESOURCES_FROM_TESTS) + c.file);
    ASSERT_TRUE(expected) << "resources\\" << ToUtf8(c.file) << " could not be read";
    ASSERT_EQ(expected->width, c.width);
    ASSERT_EQ(expected->height, c.height);
    HWND window = OpenAboutAt(c.dpi);
    ASSERT_TRUE(window);
    EXPECT_EQ(form_->About()->Controls().Dpi(), c.dpi);
    const WindowPicture shown(window);
    // The box is 225 x 225 pixels at 96 dpi, 338 at 144 and 450 at 192: the picture, then the window's
    // colour to its right and below it.
    ASSERT_EQ(box_.width, TwipsToPixels(3375, c.dpi));
    // Between the renderings' dpis, the one above reduced, as the test reduces it itself.
    const std::vector<Levels> reduced = AreaAverage(
        [&](int x, int y) {
            const COLORREF pixel = expected->At(x, y);
            return Levels{double(GetRValue(pixel)), double(GetGValue(pixel)), double(GetBValue(pixel))};
        },
        c.width, c.height, c.drawnWidth, c.drawnHeight);
    const bool exact = c.drawnWidth == c.width && c.drawnHeight == c.height;
    const COLORREF windowColour = GetSysColor(COLOR_WINDOW);
    int differing = 0;
    double difference = 0;
    for (int y = 0; y < box_.height; ++y) {
        for (int x = 0; x < box_.width; ++x) {
            const COLORREF seen = shown.At(box_.left + x, box_.top + y);
            const bool inside = x < c.drawnWidth && y < c.drawnHeight;
            if (inside && !exact) {
                const Levels& wanted = reduced[static_cast<std::size_t>(y * c.drawnWidth + x)];
                difference += std::abs(GetRValue(seen) - wanted[0]) + std::abs(GetGValue(seen) - wanted[1]) +
                              std::abs(GetBValue(seen) - wanted[2]);
                continue;
            }
            const COLORREF wanted = inside ? expected->At(x, y) : windowColour;
            if (seen != wanted && differing++ == 0) {
                ADD_FAILURE() << "first at (" << x << ", " << y << "): " << std::hex << seen << " for " << wanted;
            }
        }
    }
    EXPECT_EQ(differing, 0) << "pixels differ";
    if (!exact) {
        const double mean = difference / (3.0 * c.drawnWidth * c.drawnHeight);
        std::printf("reduced to %dx%d: %.2f levels from the test's own reduction on average\n", c.drawnWidth,
                    c.drawnHeight, mean);
        // Within 4 levels on average: a system's smooth reduction is near a box filter, not the same (Qt's
        // comes to 0.5, wine's halftone stretching to 2.8); the 100 % picture blown up comes to 8.
        EXPECT_LE(mean, 4);
    }
}

TEST_P(Win32DpiPicture, AsSharpAsTheDrawingAtItsDpi) {
    const PictureCase& c = GetParam();
    HWND window = OpenAboutAt(c.dpi);
    ASSERT_TRUE(window);
    const WindowPicture shown(window);
    const double scale = static_cast<double>(c.dpi) / kBaseDpi;
    const EdgeRise rise =
        BanknoteTopEdge([&](int x, int y) { return GetRValue(shown.At(box_.left + x, box_.top + y)); }, scale);
    std::printf("top edge at %d dpi: rises over %.2f px, half way at %.2f\n", c.dpi, rise.width, rise.middle);
    EXPECT_LE(rise.width, 1.2);
    EXPECT_NEAR(rise.middle, 4 * scale - 0.5, 0.3);
}

INSTANTIATE_TEST_SUITE_P(Win32Dpi, Win32DpiPicture,
                         testing::Values(PictureCase{96, L"banknote.jpg", 220, 224, 220, 224},
                                         // 220 x 224 times 1.25.
                                         PictureCase{120, L"banknote-150.jpg", 330, 336, 275, 280},
                                         PictureCase{144, L"banknote-150.jpg", 330, 336, 330, 336},
                                         PictureCase{192, L"banknote-200.jpg", 440, 448, 440, 448}),
                         [](const testing::TestParamInfo<PictureCase>& row) {
                             return "At" + std::to_string(row.param.dpi) + "Dpi";
                         });
