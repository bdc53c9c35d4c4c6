// Until the machine's PNG service reaches the Windows build, the Windows
// backend's folder stands in for it (temporary): a frame's PNG picture
// (png_writer.h's writePng565, declared here to keep the runtime's headers
// out of the platform) is encoded by WIC (png_wic.h) and written whole or
// not at all.
#include <cstdint>
#include <vector>

#include "formats/atomic_file.h"
#include "model/screen.h"
#include "platform/win32/png_wic.h"

bool writePng565(const char* path, const uint16_t* pixels);

bool writePng565(const char* path, const uint16_t* pixels) {
    std::vector<uint8_t> rgb(size_t(kScreenWidth) * kScreenHeight * 3);
    for (size_t i = 0; i < size_t(kScreenWidth) * kScreenHeight; ++i) {
        const unsigned v = pixels[i];
        const unsigned r = (v >> 11) & 0x1F, g = (v >> 5) & 0x3F, b = v & 0x1F;
        rgb[3 * i] = uint8_t((r << 3) | (r >> 2));
        rgb[3 * i + 1] = uint8_t((g << 2) | (g >> 4));
        rgb[3 * i + 2] = uint8_t((b << 3) | (b >> 2));
    }
    std::vector<unsigned char> png;
    if (!platform::win32::encodePngRgb(rgb.data(), kScreenWidth, kScreenHeight, png)) return false;
    return replaceFile(path, png.data(), png.size());
}
