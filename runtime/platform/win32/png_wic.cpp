// PNG encoding through WIC (see png_wic.h).
#include "platform/win32/png_wic.h"

#include <windows.h>
// After windows.h, which they need.
#include <objidl.h>
#include <wincodec.h>

namespace platform::win32 {

namespace {
// Releases a COM object when it goes out of scope.
template <typename T>
struct Held {
    T* p = nullptr;
    ~Held() {
        if (p) p->Release();
    }
    // Gives a creation call the slot to fill; what it puts there is released when the holder goes
    // out of scope.
    T** out() { return &p; }
    T* operator->() const { return p; }
};

// COM for this thread, once; a thread that already has it keeps its own.
bool comReady() {
    // A thread already in the multithreaded apartment refuses the apartment-threaded call, and the
    // second call then succeeds on its existing setup; the static keeps the result after the first
    // call.
    static const bool ready = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) ||
                              SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED));
    return ready;
}

bool encode(IWICImagingFactory* factory, IStream* stream, const uint8_t* bgr, int width, int height) {
    Held<IWICBitmapEncoder> encoder;
    if (FAILED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.out())) ||
        FAILED(encoder->Initialize(stream, WICBitmapEncoderNoCache)))
        return false;
    Held<IWICBitmapFrameEncode> frame;
    if (FAILED(encoder->CreateNewFrame(frame.out(), nullptr)) || FAILED(frame->Initialize(nullptr)) ||
        FAILED(frame->SetSize(UINT(width), UINT(height))))
        return false;
    // WIC may swap in the nearest format it supports; anything but 24-bit BGR is refused, because
    // the rows below are laid out that way.
    WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
    if (FAILED(frame->SetPixelFormat(&format)) || !IsEqualGUID(format, GUID_WICPixelFormat24bppBGR))
        return false;
    // Rows are packed, so a 320-pixel-wide picture takes 960 bytes a row and 960 x height in all.
    const UINT stride = UINT(width) * 3;
    if (FAILED(frame->WritePixels(UINT(height), stride, stride * UINT(height), const_cast<BYTE*>(bgr))))
        return false;
    // The frame is committed before the encoder, which finishes the file in the stream.
    return SUCCEEDED(frame->Commit()) && SUCCEEDED(encoder->Commit());
}
} // namespace

bool encodePngRgb(const uint8_t* rgb, int width, int height, std::vector<unsigned char>& png) {
    if (width <= 0 || height <= 0 || !comReady()) return false;
    Held<IWICImagingFactory> factory;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IWICImagingFactory, reinterpret_cast<void**>(factory.out()))))
        return false;
    // WIC takes blue first.
    std::vector<uint8_t> bgr(size_t(width) * height * 3);
    // Each pixel's first and third bytes trade places: red 10, green 20, blue 30 become 30, 20,
    // 10.
    for (size_t i = 0; i < bgr.size(); i += 3) {
        bgr[i] = rgb[i + 2];
        bgr[i + 1] = rgb[i + 1];
        bgr[i + 2] = rgb[i];
    }
    Held<IStream> stream;
    // TRUE ties the memory block to the stream, so releasing the stream frees it.
    if (FAILED(CreateStreamOnHGlobal(nullptr, TRUE, stream.out()))) return false;
    if (!encode(factory.p, stream.p, bgr.data(), width, height)) return false;
    HGLOBAL memory = nullptr;
    STATSTG stat{};
    // The stream's size gives the length of the PNG bytes, which the memory block's own size need
    // not match.
    if (FAILED(GetHGlobalFromStream(stream.p, &memory)) || FAILED(stream->Stat(&stat, STATFLAG_NONAME)))
        return false;
    const void* bytes = GlobalLock(memory);
    if (!bytes) return false;
    const auto* first = static_cast<const unsigned char*>(bytes);
    // The bytes are copied before unlocking, since the block goes with the stream at return.
    png.assign(first, first + stat.cbSize.QuadPart);
    GlobalUnlock(memory);
    return true;
}

} // namespace platform::win32
