// The 640x480 RGB565 frame turned into a window's 32-bit pixels: each
// channel widened to 8 bits as the screenshots widen it (the top bits
// repeated below), and placed at any size by nearest neighbour, each output
// pixel showing the frame pixel under its centre (as a GPU's nearest
// sampling picks it). SDL-free so it can be tested alone; the SDL display
// (sdl_canvas.cpp) uses it to draw into the window's framebuffer and to fill
// its textures, only the boxes that changed (frame_change.h).
#pragma once
#include <cstdint>
#include <vector>

#include "platform/common/screen_fit.h"

namespace platform {

// Where the three 8-bit channels of a 32-bit pixel lie, and the bits set in
// every pixel (an opaque alpha).
struct PixelLayout {
    int redShift = 16, greenShift = 8, blueShift = 0;
    uint32_t alwaysSet = 0;
};

// RGB565 to 32 bits in two lookups: the high byte gives red and the top of
// green, the low byte the rest of green and blue.
struct ColourTable {
    uint32_t high[256] = {};
    uint32_t low[256] = {};
    uint32_t operator()(uint16_t pixel) const { return high[pixel >> 8] | low[pixel & 0xFF]; }
};
void buildColourTable(ColourTable& table, const PixelLayout& layout);

// A box of the frame at 1:1 into 32-bit pixels, `pitch` bytes a row, `out`
// pointing at the box's top-left pixel.
void widenBox(const ColourTable& colours, const uint16_t* frame, const FitRect& box, void* out, int pitch);

// Which frame pixel each pixel of `place` (the frame's rectangle in the
// output) shows. Kept between frames; fitScaler makes it anew for a new
// rectangle, within room reserved for outputs up to 16384 pixels across.
struct FrameScaler {
    FitRect place;
    std::vector<int> column;            // per output column of `place`: its frame column
    std::vector<int> row;               // per output row of `place`: its frame row
    std::vector<int> firstOutputColumn; // per frame column (and one more): its first output column
    std::vector<int> firstOutputRow;    // per frame row (and one more): its first output row
};
void fitScaler(FrameScaler& scaler, const FitRect& place);

// The output pixels of `place` (relative to it) that show the frame box.
FitRect outputBox(const FrameScaler& scaler, const FitRect& box);

// Draws the frame box into the output (32-bit pixels, `pitch` bytes a row,
// `out` its top-left pixel) at the scaler's place; the output drawn,
// relative to the place.
FitRect scaleBox(const FrameScaler& scaler, const ColourTable& colours, const uint16_t* frame,
                 const FitRect& box, void* out, int pitch);

} // namespace platform
