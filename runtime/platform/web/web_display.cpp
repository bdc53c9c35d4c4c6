// The browser's display: the box of a frame that changed is converted to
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
EM_JS(void, qmx_put_frame, (const unsigned char* rgba, int x, int y, int width, int height), {
    Module.qmx.present(rgba, x, y, width, height);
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

// The box [x0, x1) x [y0, y1) of the frame into RGBA, each 5- or 6-bit
// channel widened to 8 bits by repeating its high bits, as the screenshots
// do, so the canvas holds the same pixels as a shot.
void toRgba(const uint16_t* pixels, int x0, int x1, int y0, int y1) {
    for (int y = y0; y < y1; ++y) {
        uint8_t* out = gRgba.data() + (std::size_t(y) * kScreenWidth + x0) * 4;
        const uint16_t* in = pixels + std::size_t(y) * kScreenWidth;
        for (int x = x0; x < x1; ++x, out += 4) {
            const unsigned v = in[x];
            const unsigned r = (v >> 11) & 0x1F, g = (v >> 5) & 0x3F, b = v & 0x1F;
            out[0] = uint8_t((r << 3) | (r >> 2));
            out[1] = uint8_t((g << 2) | (g >> 4));
            out[2] = uint8_t((b << 3) | (b >> 2));
            out[3] = 255;
        }
    }
}

bool rowChanged(const uint16_t* pixels, int y) {
    const std::size_t at = std::size_t(y) * kScreenWidth;
    return std::memcmp(gShown.data() + at, pixels + at, kScreenWidth * sizeof(uint16_t)) != 0;
}

// Widens [x0, x1) to the changed pixels of row y.
void widenToChanges(const uint16_t* pixels, int y, int& x0, int& x1) {
    const uint16_t* shown = gShown.data() + std::size_t(y) * kScreenWidth;
    const uint16_t* now = pixels + std::size_t(y) * kScreenWidth;
    int left = 0;
    while (left < x0 && shown[left] == now[left]) ++left;
    x0 = left;
    int right = kScreenWidth;
    while (right > x1 && shown[right - 1] == now[right - 1]) --right;
    x1 = right;
}
} // namespace

bool openDisplay(const DisplayOptions& options, std::string&) {
    qmx_open_canvas(options.title.c_str(), options.integerScale ? 1 : 0);
    return true;
}

// Only the box that changed since the frame on show is converted and put
// on the canvas.
void presentFrame(const uint16_t* pixels) {
    int x0 = 0, x1 = kScreenWidth, y0 = 0, y1 = kScreenHeight;
    if (gAnyShown) {
        while (y0 < kScreenHeight && !rowChanged(pixels, y0)) ++y0;
        if (y0 == kScreenHeight) return;
        while (y1 > y0 && !rowChanged(pixels, y1 - 1)) --y1;
        x0 = kScreenWidth;
        x1 = 0;
        for (int y = y0; y < y1; ++y) widenToChanges(pixels, y, x0, x1);
    }
    gAnyShown = true;
    toRgba(pixels, x0, x1, y0, y1);
    for (int y = y0; y < y1; ++y) {
        const std::size_t at = std::size_t(y) * kScreenWidth + x0;
        std::memcpy(gShown.data() + at, pixels + at, std::size_t(x1 - x0) * sizeof(uint16_t));
    }
    qmx_put_frame(gRgba.data(), x0, y0, x1 - x0, y1 - y0);
}

void closeDisplay() { qmx_close_canvas(); }

bool showMessageBox(const char* caption, const char* text) {
    qmx_show_message(caption, text);
    return true;
}

} // namespace platform::web
