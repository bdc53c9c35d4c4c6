// PNG encoding of a frame on Windows.
#include "platform/machine.h"

namespace platform {

// TODO(windows): encode with the Windows Imaging Component (an IWICBitmapEncoder
// for GUID_ContainerFormatPng over an IStream on memory, 24-bit BGR rows with
// each channel widened as the posix encoder does). Until then no PNG is made
// on Windows: headless shots and F12 screenshots fail with their usual message.
bool encodePng565(const uint16_t* pixels, std::vector<unsigned char>& png) {
    (void)pixels;
    png.clear();
    return false;
}

} // namespace platform
