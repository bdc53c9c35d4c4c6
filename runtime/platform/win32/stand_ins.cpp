// Until the pieces made for every machine reach the Windows build (BMP
// decoding without SDL, the machine's PNG service), the Windows backend's
// folder stands in for them. Temporary:
// - pictures are decoded by Windows itself (LoadImageW), after the same
//   header bounds as platform/bmp.cpp;
// - a frame's PNG picture (png_writer.h's writePng565, declared here to keep
//   the runtime's headers out of the platform) is encoded by WIC
//   (png_wic.h) and written whole or not at all.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "formats/atomic_file.h"
#include "formats/le_bytes.h"
#include "model/screen.h"
#include "platform/platform.h"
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

namespace platform {

namespace {
constexpr int64_t kMaxSide = 8192;

// The header bounds of bmp.cpp: a plausible size within the budget, and a
// file long enough for the pixels it declares.
bool plausible(const std::string& path, int64_t maxPixels) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    unsigned char h[34] = {};
    const size_t got = std::fread(h, 1, sizeof h, f);
    std::fseek(f, 0, SEEK_END);
    const int64_t fileSize = std::ftell(f);
    std::fclose(f);
    if (got < 26 || h[0] != 'B' || h[1] != 'M') return false;
    const int64_t offset = readLe32(h + 10);
    int64_t width, height, bits, compression = 0;
    if (readLe32(h + 14) == 12) {
        width = readLe16(h + 18);
        height = readLe16(h + 20);
        bits = readLe16(h + 24);
    } else {
        if (got < sizeof h) return false;
        width = int32_t(readLe32(h + 18));
        height = std::llabs(int64_t(int32_t(readLe32(h + 22))));
        bits = readLe16(h + 28);
        compression = readLe32(h + 30);
    }
    if (width <= 0 || width > kMaxSide || height == 0 || height > kMaxSide || width * height > maxPixels)
        return false;
    if (bits == 0 || offset > fileSize) return false;
    const int64_t data = fileSize - offset;
    if (compression == 1 || compression == 2)
        return width * height <= data / 2 * std::max<int64_t>(width, 255);
    const int64_t rowBits = width * bits;
    return (rowBits + 31) / 32 * 4 * (height - 1) + (rowBits + 7) / 8 <= data;
}
} // namespace

bool loadBmp(const char* path, Image& image, int64_t maxPixels) {
    if (!plausible(path, maxPixels)) return false;
    const int wideSize = MultiByteToWideChar(CP_UTF8, 0, path, -1, nullptr, 0);
    std::wstring wide(size_t(wideSize), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, path, -1, &wide[0], wideSize);
    HBITMAP bitmap = static_cast<HBITMAP>(
        LoadImageW(nullptr, wide.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    if (!bitmap) return false;
    BITMAP info{};
    GetObjectW(bitmap, sizeof info, &info);
    BITMAPINFO want{};
    want.bmiHeader.biSize = sizeof want.bmiHeader;
    want.bmiHeader.biWidth = info.bmWidth;
    want.bmiHeader.biHeight = -info.bmHeight;
    want.bmiHeader.biPlanes = 1;
    want.bmiHeader.biBitCount = 32;
    want.bmiHeader.biCompression = BI_RGB;
    image.width = info.bmWidth;
    image.height = info.bmHeight;
    image.pixels.assign(size_t(info.bmWidth) * info.bmHeight, 0);
    HDC dc = GetDC(nullptr);
    const int rows =
        GetDIBits(dc, bitmap, 0, UINT(info.bmHeight), image.pixels.data(), &want, DIB_RGB_COLORS);
    ReleaseDC(nullptr, dc);
    DeleteObject(bitmap);
    for (uint32_t& p : image.pixels) p &= 0x00FFFFFFu;
    return rows == info.bmHeight;
}

} // namespace platform
