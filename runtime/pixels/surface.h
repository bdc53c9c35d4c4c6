// 640x480 RGB565 surfaces and the operations that draw on them: clipped
// rectangle copies (with or without the black colour key), colour fills,
// whole-surface clears and rectangle outlines. Pure pixel code, the same in
// every backend; called by the video layer, the programs' drawing and the
// tests.
#pragma once
#include <cstdint>

#include "model/screen.h"

struct Surface {
    uint16_t pixels[kScreenWidth * kScreenHeight];
    // Pixel value 0 is skipped by keyed copies from this surface.
    bool colorKey;

    uint16_t& at(int x, int y) { return pixels[y * kScreenWidth + x]; }
    uint16_t at(int x, int y) const { return pixels[y * kScreenWidth + x]; }
};

// Destination clip rectangle of every copy and fill; right and bottom are
// exclusive.
struct ClipRect {
    int32_t left, top, right, bottom;
};
constexpr ClipRect clipRect = {0, 0, kScreenWidth, kScreenHeight};

// Whether a copy leaves out the source's transparent pixels (value 0 on a
// surface with a colour key) or copies every pixel.
enum class ColorKey { Ignore, Use };

// Copies the width x height rectangle at (sourceX, sourceY) of the source to
// (x, y) of the destination, clipped to clipRect. A source rectangle that
// does not lie wholly inside the source surface draws nothing.
void blitClipped(Surface& destination, int32_t x, int32_t y, int32_t width, int32_t height,
                 const Surface& source, int32_t sourceX, int32_t sourceY, ColorKey key);

void clearSurface(Surface& surface);

// Fills the rectangle, each side clamped to clipRect, with the low 16 bits
// of a raw pixel value.
void fillRect(Surface& surface, int32_t x, int32_t y, int32_t width, int32_t height, uint32_t pixel);

// Four one-pixel fills around (x, y, width, height): top, bottom, left,
// right, each value truncated on its own after the sums are formed in floats;
// the far corner stays undrawn. Pixel = colour * 65280 + 255: colour 0 draws
// blue, colour 1 white.
void drawRectOutline(Surface& destination, float x, float y, float width, float height, int colour);

// RGB565 of an 8-bit-per-channel colour.
inline uint16_t rgb565(unsigned r, unsigned g, unsigned b) {
    return static_cast<uint16_t>(((r & 0xF8) << 8) | ((g & 0xFC) << 3) | ((b & 0xFF) >> 3));
}
