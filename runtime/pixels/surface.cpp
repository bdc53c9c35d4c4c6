#include "pixels/surface.h"

#include <cstring>

#include "model/floatconv.h"

namespace {

// A copy that needs source pixels outside the source surface draws nothing.
bool sourceInside(int64_t sx, int64_t sy, int64_t w, int64_t h) {
    return sx >= 0 && sy >= 0 && sx + w <= kScreenWidth && sy + h <= kScreenHeight;
}

// One row of a copy within one surface, pixel by pixel from the left: a
// row that overlaps its source reads what the copy has already written, and
// that is kept exactly.
void copyRowInPlace(uint16_t* to, const uint16_t* from, int w, bool keyed) {
    if (!keyed) {
        std::memmove(to, from, static_cast<size_t>(w) * sizeof(uint16_t));
        return;
    }
    for (int col = 0; col < w; ++col)
        if (from[col] != 0) to[col] = from[col];
}

#if defined(__GNUC__)
// Eight pixels at a time in the compiler's portable vectors (SSE2 on x86-64,
// NEON on ARM); unaligned loads and stores through memcpy.
typedef int16_t Lanes __attribute__((vector_size(16)));
constexpr int kLanes = 8;

// Eight pixels from `from`, keeping `to`'s where the source is 0.
inline void keyedLanes(uint16_t* __restrict to, const uint16_t* __restrict from) {
    Lanes source, target;
    std::memcpy(&source, from, sizeof source);
    std::memcpy(&target, to, sizeof target);
    const Lanes transparent = source == 0;
    target = source | (target & transparent);
    std::memcpy(to, &target, sizeof target);
}

// A keyed row between two surfaces without a branch per pixel. A ragged end
// is done as a last group that overlaps the one before: copying a pixel
// again gives the same result, as the source is another surface.
void keyedRow(uint16_t* __restrict to, const uint16_t* __restrict from, int w) {
    if (w < kLanes) {
        for (int col = 0; col < w; ++col)
            if (from[col] != 0) to[col] = from[col];
        return;
    }
    int col = 0;
    for (; col + kLanes <= w; col += kLanes) keyedLanes(to + col, from + col);
    if (col < w) keyedLanes(to + w - kLanes, from + w - kLanes);
}
#else
void keyedRow(uint16_t* __restrict to, const uint16_t* __restrict from, int w) {
    for (int col = 0; col < w; ++col) to[col] = from[col] != 0 ? from[col] : to[col];
}
#endif

void copyRows(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy, bool keyed) {
    uint16_t* to = &dst.pixels[y * kScreenWidth + x];
    const uint16_t* from = &src.pixels[sy * kScreenWidth + sx];
    if (&dst == &src) {
        // Rows top to bottom, so a copy downwards repeats rows it has
        // already written, as it always has.
        for (int row = 0; row < h; ++row)
            copyRowInPlace(to + row * kScreenWidth, from + row * kScreenWidth, w, keyed);
        return;
    }
    if (!keyed && w == kScreenWidth) {
        // Whole rows of two surfaces lie end to end: one block.
        std::memcpy(to, from, static_cast<size_t>(w) * h * sizeof(uint16_t));
        return;
    }
    for (int row = 0; row < h; ++row, to += kScreenWidth, from += kScreenWidth) {
        if (keyed)
            keyedRow(to, from, w);
        else
            std::memcpy(to, from, static_cast<size_t>(w) * sizeof(uint16_t));
    }
}

} // namespace

void blitClipped(Surface& destination, int32_t x32, int32_t y32, int32_t width32, int32_t height32,
                 const Surface& source, int32_t sourceX32, int32_t sourceY32, ColorKey key) {
    // Sums are formed in 64 bits so saturated coordinates cannot overflow.
    int64_t x = x32, y = y32, width = width32, height = height32;
    int64_t sourceX = sourceX32, sourceY = sourceY32;
    if (x < clipRect.left) {
        sourceX += clipRect.left - x;
        width -= clipRect.left - x;
        x = clipRect.left;
        if (width < 1) return;
    }
    if (y < clipRect.top) {
        sourceY += clipRect.top - y;
        height -= clipRect.top - y;
        y = clipRect.top;
        if (height < 1) return;
    }
    if (x >= clipRect.right || y >= clipRect.bottom) return;
    if (x + width > clipRect.right) width = clipRect.right - x;
    if (y + height > clipRect.bottom) height = clipRect.bottom - y;
    if (width < 1 || height < 1) return;
    if (!sourceInside(sourceX, sourceY, width, height)) return;
    copyRows(destination, int(x), int(y), int(width), int(height), source, int(sourceX), int(sourceY),
             key == ColorKey::Use && source.colorKey);
}

void clearSurface(Surface& surface) { std::memset(surface.pixels, 0, sizeof surface.pixels); }

void fillRect(Surface& surface, int32_t x, int32_t y, int32_t width, int32_t height, uint32_t pixel) {
    int64_t left = x, top = y;
    int64_t right = int64_t(x) + width, bottom = int64_t(y) + height;
    if (left < clipRect.left) left = clipRect.left;
    if (right > clipRect.right) right = clipRect.right;
    if (top < clipRect.top) top = clipRect.top;
    if (bottom > clipRect.bottom) bottom = clipRect.bottom;
    if (left >= right || top >= bottom) return;
    const uint16_t value = static_cast<uint16_t>(pixel & 0xFFFF);
    for (int64_t row = top; row < bottom; ++row)
        for (int64_t col = left; col < right; ++col) surface.pixels[row * kScreenWidth + col] = value;
}

void drawRectOutline(Surface& destination, float x, float y, float width, float height, int colour) {
    const uint32_t pixel = uint32_t(colour) * 65280u + 255u;
    const float bottom = y + height;
    const float right = x + width;
    fillRect(destination, truncToInt(x), truncToInt(y), truncToInt(width), 1, pixel);
    fillRect(destination, truncToInt(x), truncToInt(bottom), truncToInt(width), 1, pixel);
    fillRect(destination, truncToInt(x), truncToInt(y), 1, truncToInt(height), pixel);
    fillRect(destination, truncToInt(right), truncToInt(y), 1, truncToInt(height), pixel);
}
