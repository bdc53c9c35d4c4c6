// PNG encoding of a frame with the Windows Imaging Component: a PNG encoder
// over a stream in memory, fed 24-bit BGR rows widened as on every machine,
// so a shot decodes to the same pixels everywhere.
#include <objbase.h>
#include <wincodec.h>
#include <windows.h>

#include "platform/machine.h"

namespace platform {

namespace {

constexpr UINT kWidth = 640, kHeight = 480, kStride = kWidth * 3;

// Releases a COM object when it goes out of scope.
template <typename T>
struct Com {
    T* p = nullptr;
    Com() = default;
    Com(const Com&) = delete;
    Com& operator=(const Com&) = delete;
    ~Com() {
        if (p) p->Release();
    }
};

// Each 5- or 6-bit channel widened to 8 bits by repeating its high bits,
// in WIC's blue-green-red order.
void expandRows(const uint16_t* pixels, std::vector<BYTE>& rows) {
    for (UINT i = 0; i < kWidth * kHeight; ++i) {
        const unsigned v = pixels[i];
        const unsigned r = (v >> 11) & 0x1F, g = (v >> 5) & 0x3F, b = v & 0x1F;
        rows[3 * i] = BYTE((b << 3) | (b >> 2));
        rows[3 * i + 1] = BYTE((g << 2) | (g >> 4));
        rows[3 * i + 2] = BYTE((r << 3) | (r >> 2));
    }
}

bool encode(const uint16_t* pixels, std::vector<unsigned char>& png) {
    Com<IWICImagingFactory> factory;
    Com<IStream> stream;
    Com<IWICBitmapEncoder> encoder;
    Com<IWICBitmapFrameEncode> frame;
    Com<IPropertyBag2> options;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IWICImagingFactory, reinterpret_cast<void**>(&factory.p))) ||
        FAILED(CreateStreamOnHGlobal(nullptr, TRUE, &stream.p)) ||
        FAILED(factory.p->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder.p)) ||
        FAILED(encoder.p->Initialize(stream.p, WICBitmapEncoderNoCache)) ||
        FAILED(encoder.p->CreateNewFrame(&frame.p, &options.p)) || FAILED(frame.p->Initialize(options.p)) ||
        FAILED(frame.p->SetSize(kWidth, kHeight)))
        return false;
    WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
    if (FAILED(frame.p->SetPixelFormat(&format)) || !IsEqualGUID(format, GUID_WICPixelFormat24bppBGR))
        return false;
    std::vector<BYTE> rows(std::size_t(kStride) * kHeight);
    expandRows(pixels, rows);
    if (FAILED(frame.p->WritePixels(kHeight, kStride, UINT(rows.size()), rows.data())) ||
        FAILED(frame.p->Commit()) || FAILED(encoder.p->Commit()))
        return false;
    STATSTG status;
    HGLOBAL memory = nullptr;
    if (FAILED(stream.p->Stat(&status, STATFLAG_NONAME)) || FAILED(GetHGlobalFromStream(stream.p, &memory)))
        return false;
    const void* bytes = GlobalLock(memory);
    if (!bytes) return false;
    const auto* first = static_cast<const unsigned char*>(bytes);
    png.assign(first, first + std::size_t(status.cbSize.QuadPart));
    GlobalUnlock(memory);
    return true;
}

} // namespace

bool encodePng565(const uint16_t* pixels, std::vector<unsigned char>& png) {
    png.clear();
    // COM on this thread for the call (the screenshot writer's own thread
    // too); a thread already in another mode keeps it.
    const HRESULT started = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    const bool ok = encode(pixels, png);
    if (SUCCEEDED(started)) CoUninitialize();
    if (!ok) png.clear();
    return ok;
}

} // namespace platform
