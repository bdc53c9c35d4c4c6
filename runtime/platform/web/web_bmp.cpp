// .bmp files decoded without SDL in the browser build, until the shared
// decoder of formats/ takes over: uncompressed pictures of 8 (with a
// palette), 24 or 32 bits, rows bottom-up or top-down, the kinds our data
// set and ordinary paint programs write. The same bounds as the desktop's
// loader: a picture is refused from its headers when it declares more pixels
// than the caller's budget or more than its file can hold, before anything
// is allocated for its pixels.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "formats/le_bytes.h"
#include "platform/platform.h"

namespace platform {

namespace {
constexpr int64_t kMaxSide = 8192;
constexpr std::size_t kMaxFile = 64u << 20;

bool readFile(const char* path, std::vector<unsigned char>& bytes) {
    std::FILE* file = std::fopen(path, "rb");
    if (!file) return false;
    bool ok = std::fseek(file, 0, SEEK_END) == 0;
    const long size = ok ? std::ftell(file) : -1;
    ok = ok && size > 0 && std::size_t(size) <= kMaxFile && std::fseek(file, 0, SEEK_SET) == 0;
    if (ok) {
        bytes.resize(std::size_t(size));
        ok = std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
    }
    std::fclose(file);
    return ok;
}
} // namespace

bool loadBmp(const char* path, Image& image, int64_t maxPixels) {
    std::vector<unsigned char> file;
    if (!readFile(path, file) || file.size() < 54 || file[0] != 'B' || file[1] != 'M') return false;
    const uint32_t offset = readLe32(&file[10]);
    const uint32_t headerSize = readLe32(&file[14]);
    const int64_t width = int32_t(readLe32(&file[18]));
    const int64_t signedHeight = int32_t(readLe32(&file[22]));
    const int64_t height = std::llabs(signedHeight);
    const uint32_t bits = readLe16(&file[28]);
    const uint32_t compression = readLe32(&file[30]);
    if (headerSize < 40 || width <= 0 || width > kMaxSide || height == 0 || height > kMaxSide) return false;
    if (width * height > maxPixels) return false;
    if (!(compression == 0 || (compression == 3 && bits == 32))) return false;
    if (bits != 8 && bits != 24 && bits != 32) return false;
    const int64_t stride = (width * bits + 31) / 32 * 4;
    if (offset > file.size() ||
        stride * (height - 1) + (width * bits + 7) / 8 > int64_t(file.size() - offset))
        return false;
    std::vector<uint32_t> palette;
    if (bits == 8) {
        uint32_t colours = readLe32(&file[46]);
        if (colours == 0 || colours > 256) colours = 256;
        const std::size_t at = 14 + headerSize;
        for (uint32_t i = 0; i < colours && at + 4 * i + 3 <= offset; ++i) {
            const unsigned char* c = &file[at + 4 * i];
            palette.push_back(uint32_t(c[2]) << 16 | uint32_t(c[1]) << 8 | c[0]);
        }
        palette.resize(256, 0);
    }
    image.width = int(width);
    image.height = int(height);
    image.pixels.resize(std::size_t(width * height));
    for (int64_t y = 0; y < height; ++y) {
        const int64_t fileRow = signedHeight > 0 ? height - 1 - y : y;
        const unsigned char* row = &file[offset + std::size_t(fileRow * stride)];
        uint32_t* out = &image.pixels[std::size_t(y * width)];
        for (int64_t x = 0; x < width; ++x) {
            if (bits == 8) {
                out[x] = palette[row[x]];
            } else {
                const unsigned char* p = row + x * (bits / 8);
                out[x] = uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
            }
        }
    }
    return true;
}

} // namespace platform
