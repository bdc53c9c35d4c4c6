// The browser's display: the rows of a frame that changed are converted to
// RGBA and put on the page's canvas (qmx_web.js scales it at 4:3, crisp); a
// frame equal to the one on show is not put again. Messages go on the page and the console.
#include <emscripten.h>

#include <array>
#include <cstring>

#include "pixels/surface.h"
#include "platform/web/web_backend.h"

// clang-format off
EM_JS(void, qmx_open_canvas, (const char* title, int integerScale), {
    Module.qmx.openDisplay(UTF8ToString(title), integerScale != 0);
});
EM_JS(void, qmx_put_frame, (const unsigned char* rgba, int firstRow, int rows), {
    Module.qmx.present(rgba, firstRow, rows);
});
EM_JS(void, qmx_show_message, (const char* caption, const char* text), {
    Module.qmx.message(UTF8ToString(caption), UTF8ToString(text));
});
EM_JS(void, qmx_close_canvas, (), { Module.qmx.closeDisplay(); });
// clang-format on

namespace platform::web {

namespace {
constexpr int kPixels = kScreenWidth * kScreenHeight;
std::array<uint16_t, kPixels> gShown;
std::array<uint8_t, kPixels * 4> gRgba;
bool gAnyShown = false;

// Rows [first, end) of the frame into RGBA, each 5- or 6-bit channel
// widened to 8 bits by repeating its high bits, as the screenshots do, so
// the canvas holds the same pixels as a shot.
void toRgba(const uint16_t* pixels, int first, int end) {
    uint8_t* out = gRgba.data() + std::size_t(first) * kScreenWidth * 4;
    for (int i = first * kScreenWidth; i < end * kScreenWidth; ++i, out += 4) {
        const unsigned v = pixels[i];
        const unsigned r = (v >> 11) & 0x1F, g = (v >> 5) & 0x3F, b = v & 0x1F;
        out[0] = uint8_t((r << 3) | (r >> 2));
        out[1] = uint8_t((g << 2) | (g >> 4));
        out[2] = uint8_t((b << 3) | (b >> 2));
        out[3] = 255;
    }
}

bool rowChanged(const uint16_t* pixels, int y) {
    const std::size_t at = std::size_t(y) * kScreenWidth;
    return std::memcmp(gShown.data() + at, pixels + at, kScreenWidth * sizeof(uint16_t)) != 0;
}
} // namespace

bool openDisplay(const DisplayOptions& options, std::string&) {
    qmx_open_canvas(options.title.c_str(), options.integerScale ? 1 : 0);
    return true;
}

// Only the band of rows that changed since the frame on show is converted
// and put on the canvas.
void presentFrame(const uint16_t* pixels) {
    int first = 0, end = kScreenHeight;
    if (gAnyShown) {
        while (first < kScreenHeight && !rowChanged(pixels, first)) ++first;
        if (first == kScreenHeight) return;
        while (end > first && !rowChanged(pixels, end - 1)) --end;
    }
    gAnyShown = true;
    const std::size_t at = std::size_t(first) * kScreenWidth;
    std::memcpy(gShown.data() + at, pixels + at, std::size_t(end - first) * kScreenWidth * sizeof(uint16_t));
    toRgba(pixels, first, end);
    qmx_put_frame(gRgba.data(), first, end - first);
}

void closeDisplay() { qmx_close_canvas(); }

bool showMessageBox(const char* caption, const char* text) {
    qmx_show_message(caption, text);
    return true;
}

} // namespace platform::web
