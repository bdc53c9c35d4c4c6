// Decodes .bmp files with SDL's loader into 0x00RRGGBB pixels, refusing
// damaged or absurd files instead of crashing on them. Before SDL allocates
// anything, the headers are checked against two bounds:
// - the pixels the file declares are no more than the caller's budget
//   (loadBitmap gives one from the area the picture is drawn into);
// - the file is long enough to hold them. Uncompressed rows are counted
//   exactly: every row but the last padded to 4 bytes, the last one at least
//   its pixels. RLE8 and RLE4 pictures are counted by their two-byte codes:
//   a run gives at most 255 pixels and an end-of-line at most a row, so a
//   file of n data bytes holds at most n / 2 * max(width, 255) pixels;
//   pictures that reach their size only by jumping over pixels (delta and
//   end-of-bitmap codes) are refused, no encoder writes a real picture so.
#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "formats/le_bytes.h"
#include "platform/platform.h"

namespace platform {

namespace {
constexpr int kMaxSide = 8192;
constexpr uint32_t kRle8 = 1, kRle4 = 2;
constexpr uint32_t kOs2InfoHeader = 12;

// What the headers say about the pixels.
struct BmpLayout {
    int64_t width = 0, height = 0; // height without its sign
    uint32_t pixelOffset = 0;      // where the pixel data starts
    uint32_t bits = 0;
    uint32_t compression = 0;
};

bool readLayout(SDL_RWops* file, BmpLayout& layout) {
    Uint8 header[34];
    const size_t got = SDL_RWread(file, header, 1, sizeof header);
    if (got < 26 || header[0] != 'B' || header[1] != 'M') return false;
    layout.pixelOffset = readLe32(header + 10);
    if (readLe32(header + 14) == kOs2InfoHeader) { // the old OS/2 header: 16-bit sizes
        layout.width = readLe16(header + 18);
        layout.height = readLe16(header + 20);
        layout.bits = readLe16(header + 24);
        return true;
    }
    if (got < sizeof header) return false;
    layout.width = int32_t(readLe32(header + 18));
    layout.height = std::llabs(int64_t(int32_t(readLe32(header + 22))));
    layout.bits = readLe16(header + 28);
    layout.compression = readLe32(header + 30);
    return true;
}

// The fewest data bytes that can hold the declared pixels.
bool fitsInFile(const BmpLayout& layout, int64_t fileSize) {
    if (layout.bits == 0 || fileSize < 0 || layout.pixelOffset > fileSize) return false;
    const int64_t data = fileSize - layout.pixelOffset;
    if (layout.compression == kRle8 || layout.compression == kRle4) {
        const int64_t pixelsPerCode = std::max<int64_t>(layout.width, 255);
        return layout.width * layout.height <= data / 2 * pixelsPerCode;
    }
    const int64_t rowBits = layout.width * layout.bits;
    const int64_t stride = (rowBits + 31) / 32 * 4;
    return stride * (layout.height - 1) + (rowBits + 7) / 8 <= data;
}

bool plausible(SDL_RWops* file, int64_t maxPixels) {
    BmpLayout layout;
    if (!readLayout(file, layout)) return false;
    if (layout.width <= 0 || layout.width > kMaxSide || layout.height == 0 || layout.height > kMaxSide)
        return false;
    return layout.width * layout.height <= maxPixels && fitsInFile(layout, SDL_RWsize(file));
}

SDL_Surface* decode(const char* path, int64_t maxPixels) {
    SDL_RWops* file = SDL_RWFromFile(path, "rb");
    if (!file) return nullptr;
    if (!plausible(file, maxPixels) || SDL_RWseek(file, 0, RW_SEEK_SET) != 0) {
        SDL_RWclose(file);
        return nullptr;
    }
    return SDL_LoadBMP_RW(file, 1);
}

void copyPixels(SDL_Surface* surface, Image& image) {
    image.width = surface->w;
    image.height = surface->h;
    image.pixels.resize(std::size_t(surface->w) * surface->h);
    const auto* bytes = static_cast<const Uint8*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(bytes + std::size_t(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
            image.pixels[std::size_t(y) * surface->w + x] = row[x] & 0x00FFFFFFu;
    }
}
} // namespace

bool loadBmp(const char* path, Image& image, int64_t maxPixels) {
    SDL_Surface* loaded = decode(path, maxPixels);
    if (!loaded) return false;
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(loaded);
    if (!rgb) return false;
    bool ok = SDL_LockSurface(rgb) == 0;
    if (ok) {
        copyPixels(rgb, image);
        SDL_UnlockSurface(rgb);
    }
    SDL_FreeSurface(rgb);
    return ok;
}

} // namespace platform
