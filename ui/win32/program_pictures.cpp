#include "win32/program_pictures.h"

#include "forms/about_description.h"
#include "forms/picture_rendering.h"
#include "forms/units.h"
#include "win32/device_context.h"
#include "win32/library_function.h"
#include "win32/native_text.h"
#include "win32/program_start.h"

#include <objbase.h>
#include <wincodec.h>

#include <cctype>
#include <memory>
#include <string>

namespace {

// The name of the resource script's icon.
constexpr wchar_t kIconResource[] = L"IDI_ICON1";
constexpr int kPointerSize = 32;

// Releases a COM interface when it goes.
template <typename T>
struct ComRelease {
    void operator()(T* object) const { object->Release(); }
};
template <typename T>
using ComHandle = std::unique_ptr<T, ComRelease<T>>;

// A 32-bit bitmap of that size whose rows go down from the top, as WIC gives them; its pixels at `pixels`.
BitmapHandle TopDownBitmap(int width, int height, void** pixels) {
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = -height;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    return BitmapHandle(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, pixels, nullptr, 0));
}

}  // namespace

IconHandle LoadApplicationIcon(int size) {
    return IconHandle(
        static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), kIconResource, IMAGE_ICON, size, size, 0)));
}

HICON LoadSharedApplicationIcon(int size) {
    return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), kIconResource, IMAGE_ICON, size, size, LR_SHARED));
}

IconHandle MakeIconPointer(int dpi) {
    const int size = MulDiv(kPointerSize, dpi, kBaseDpi);
    const IconHandle icon = LoadApplicationIcon(size);
    ICONINFO info{};
    if (!icon || !GetIconInfo(icon.get(), &info)) {
        return nullptr;
    }
    // GetIconInfo hands over copies of the icon's two bitmaps.
    const BitmapHandle mask(info.hbmMask);
    const BitmapHandle colour(info.hbmColor);
    info.fIcon = FALSE;
    info.xHotspot = static_cast<DWORD>(MulDiv(kIconPointerHotspotX, dpi, kBaseDpi));
    info.yHotspot = static_cast<DWORD>(MulDiv(kIconPointerHotspotY, dpi, kBaseDpi));
    return IconHandle(CreateIconIndirect(&info));
}

BitmapHandle LoadPicture(std::string_view file, int dpi) {
    const double scale = static_cast<double>(dpi) / kBaseDpi;
    const PictureRendering rendering = RenderingFor(file, scale);
    // The resource script names each picture after its file, in capitals, with an underscore for the dot
    // and the dash.
    std::string name = rendering.file;
    for (char& c : name) {
        c = c == '.' || c == '-' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC resource = FindResourceW(module, ToWide(name).c_str(), MAKEINTRESOURCEW(10));  // RT_RCDATA
    HGLOBAL loaded = resource ? LoadResource(module, resource) : nullptr;
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes) {
        return nullptr;
    }
    StartCom();
    using CreateInstance = HRESULT(WINAPI*)(REFCLSID, LPUNKNOWN, DWORD, REFIID, LPVOID*);
    static const auto createInstance = LibraryFunction<CreateInstance>(L"ole32.dll", "CoCreateInstance");
    IWICImagingFactory* rawFactory = nullptr;
    if (!createInstance ||
        FAILED(createInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&rawFactory)))) {
        return nullptr;
    }
    const ComHandle<IWICImagingFactory> factory(rawFactory);
    IWICStream* rawStream = nullptr;
    if (FAILED(factory->CreateStream(&rawStream))) {
        return nullptr;
    }
    const ComHandle<IWICStream> stream(rawStream);
    IWICBitmapDecoder* rawDecoder = nullptr;
    IWICBitmapFrameDecode* rawFrame = nullptr;
    IWICFormatConverter* rawConverter = nullptr;
    if (FAILED(stream->InitializeFromMemory(static_cast<BYTE*>(const_cast<void*>(bytes)),
                                            SizeofResource(module, resource))) ||
        FAILED(factory->CreateDecoderFromStream(stream.get(), nullptr, WICDecodeMetadataCacheOnLoad, &rawDecoder))) {
        return nullptr;
    }
    const ComHandle<IWICBitmapDecoder> decoder(rawDecoder);
    if (FAILED(decoder->GetFrame(0, &rawFrame))) {
        return nullptr;
    }
    const ComHandle<IWICBitmapFrameDecode> frame(rawFrame);
    if (FAILED(factory->CreateFormatConverter(&rawConverter))) {
        return nullptr;
    }
    const ComHandle<IWICFormatConverter> converter(rawConverter);
    UINT width = 0;
    UINT height = 0;
    if (FAILED(converter->Initialize(frame.get(), GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone, nullptr, 0.0,
                                     WICBitmapPaletteTypeCustom)) ||
        FAILED(converter->GetSize(&width, &height))) {
        return nullptr;
    }
    void* pixels = nullptr;
    BitmapHandle bitmap = TopDownBitmap(static_cast<int>(width), static_cast<int>(height), &pixels);
    if (!bitmap || FAILED(converter->CopyPixels(nullptr, width * 4, width * height * 4, static_cast<BYTE*>(pixels)))) {
        return nullptr;
    }
    const int drawnWidth = DrawnPixels(static_cast<int>(width), rendering.percent, scale);
    const int drawnHeight = DrawnPixels(static_cast<int>(height), rendering.percent, scale);
    if (drawnWidth == static_cast<int>(width) && drawnHeight == static_cast<int>(height)) {
        return bitmap;
    }
    // Between the renderings' scalings, the one above scaled down by the system's halftone stretching,
    // which averages the pixels each one covers.
    BitmapHandle drawn = TopDownBitmap(drawnWidth, drawnHeight, &pixels);
    const WindowDc screen(nullptr);
    const MemoryDc from(screen.Get());
    const MemoryDc to(screen.Get());
    if (!drawn || !from.Get() || !to.Get()) {
        return nullptr;
    }
    const SelectedObject source(from.Get(), bitmap.get());
    const SelectedObject target(to.Get(), drawn.get());
    SetStretchBltMode(to.Get(), HALFTONE);
    SetBrushOrgEx(to.Get(), 0, 0, nullptr);
    if (!StretchBlt(to.Get(), 0, 0, drawnWidth, drawnHeight, from.Get(), 0, 0, static_cast<int>(width),
                    static_cast<int>(height), SRCCOPY)) {
        return nullptr;
    }
    return drawn;
}
