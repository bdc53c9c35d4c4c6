// The paused picture (see pause_screen.h).
#include "pause_screen.h"

#include "font.h"

namespace {
constexpr int kTextScale = 4;

// Half the brightness of each RGB565 channel.
uint16_t dim(uint16_t pixel) { return uint16_t((pixel >> 1) & 0x7BEF); }

// The text's mask enlarged `kTextScale` times at (x, y), in the colour.
void stamp(Surface& picture, const TextMask& mask, int x, int y, uint16_t colour) {
    for (int row = 0; row < mask.height * kTextScale; ++row) {
        const int ty = y + row;
        if (ty < 0 || ty >= kScreenHeight) continue;
        for (int col = 0; col < mask.width * kTextScale; ++col) {
            const int tx = x + col;
            if (tx >= 0 && tx < kScreenWidth &&
                mask.bits[size_t(row / kTextScale) * mask.width + col / kTextScale])
                picture.at(tx, ty) = colour;
        }
    }
}
} // namespace

void composePausedPicture(const Surface& frame, Surface& picture) {
    for (int i = 0; i < kScreenWidth * kScreenHeight; ++i) picture.pixels[i] = dim(frame.pixels[i]);
    const TextMask& mask = renderText("PAUSED").mask;
    const int x = (kScreenWidth - mask.width * kTextScale) / 2;
    const int y = (kScreenHeight - mask.height * kTextScale) / 2;
    stamp(picture, mask, x + kTextScale / 2, y + kTextScale / 2, rgb565(0, 0, 0)); // its shadow
    stamp(picture, mask, x, y, rgb565(255, 255, 255));
}
