// drawText: Shift-JIS strings drawn in the program font on a transparent
// background, and recorded for the trace.
#include <algorithm>

#include "font.h"
#include "trace.h"
#include "video.h"

void drawText(Surface& surface, int32_t x, int32_t y, const char* text, int red, int green, int blue) {
    const RenderedText& rendered = renderText(text);
    red &= 0xFF;
    green &= 0xFF;
    blue &= 0xFF;
    if (tracing()) traceDrawnText(x, y, red, green, blue, rendered.utf8);
    const TextMask& mask = rendered.mask;
    const uint16_t colour = rgb565(red, green, blue);
    // The columns of the mask that land on the screen, the same for every row.
    const int64_t first = std::max<int64_t>(0, -int64_t(x));
    const int64_t last = std::min<int64_t>(mask.width, int64_t(kScreenWidth) - x);
    if (first >= last) return;
    for (int row = 0; row < mask.height; ++row) {
        const int64_t ty = int64_t(y) + row;
        if (ty < 0 || ty >= kScreenHeight) continue;
        const uint8_t* bits = &mask.bits[size_t(row) * mask.width + first];
        uint16_t* to = &surface.pixels[ty * kScreenWidth + x + first];
        for (int64_t i = 0; i < last - first; ++i) to[i] = bits[i] ? colour : to[i];
    }
}
