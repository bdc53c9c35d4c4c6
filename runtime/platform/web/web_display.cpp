// The browser's display: each frame converted to RGBA once and put on the
// page's canvas (qmx_web.js scales it at 4:3, crisp); a frame equal to the
// one on show is not put again. Messages go on the page and the console.
#include <emscripten.h>

#include <array>
#include <cstring>

#include "pixels/surface.h"
#include "platform/web/web_backend.h"

// clang-format off
EM_JS(void, qmx_open_canvas, (const char* title, int integerScale), {
    Module.qmx.openDisplay(UTF8ToString(title), integerScale != 0);
});
EM_JS(void, qmx_put_frame, (const unsigned char* rgba, int width, int height), {
    Module.qmx.present(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height);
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

// Each 5- or 6-bit channel widened to 8 bits by repeating its high bits, as
// the screenshots do, so the canvas holds the same pixels as a shot.
void toRgba(const uint16_t* pixels) {
    uint8_t* out = gRgba.data();
    for (int i = 0; i < kPixels; ++i, out += 4) {
        const unsigned v = pixels[i];
        const unsigned r = (v >> 11) & 0x1F, g = (v >> 5) & 0x3F, b = v & 0x1F;
        out[0] = uint8_t((r << 3) | (r >> 2));
        out[1] = uint8_t((g << 2) | (g >> 4));
        out[2] = uint8_t((b << 3) | (b >> 2));
        out[3] = 255;
    }
}
} // namespace

bool openDisplay(const DisplayOptions& options, std::string&) {
    qmx_open_canvas(options.title.c_str(), options.integerScale ? 1 : 0);
    return true;
}

void presentFrame(const uint16_t* pixels) {
    if (gAnyShown && std::memcmp(gShown.data(), pixels, sizeof gShown) == 0) return;
    std::memcpy(gShown.data(), pixels, sizeof gShown);
    gAnyShown = true;
    toRgba(pixels);
    qmx_put_frame(gRgba.data(), kScreenWidth, kScreenHeight);
}

void closeDisplay() { qmx_close_canvas(); }

bool showMessageBox(const char* caption, const char* text) {
    qmx_show_message(caption, text);
    return true;
}

} // namespace platform::web
