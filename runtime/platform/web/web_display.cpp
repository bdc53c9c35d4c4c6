// The browser's display: the boxes of a frame that changed are converted to
// RGBA and put on the page's canvas (qmx_web.js scales it at 4:3, crisp); a
// frame equal to the one on show is not put again. Messages go on the page and the console.
#include <emscripten.h>

#include <array>
#include <cstring>

#include "pixels/surface.h"
#include "platform/common/frame_change.h"
#include "platform/web/web_backend.h"

// clang-format off
EM_JS(void, qmx_open_canvas, (const char* title, int integerScale), {
    Module.qmx.openDisplay(UTF8ToString(title), integerScale != 0);
});
EM_JS(void, qmx_put_frame, (const unsigned char* rgba, int x, int y, int width, int height), {
    Module.qmx.present(rgba, x, y, width, height);
});
// How long the present took (comparison, conversion, the canvas), for the
// page's measurement.
EM_JS(void, qmx_present_took, (double ms), { Module.qmx.state.presentMs += ms; });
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

} // namespace

bool openDisplay(const DisplayOptions& options, std::string&) {
    qmx_open_canvas(options.title.c_str(), options.integerScale ? 1 : 0);
    return true;
}

// Only the boxes that changed since the frame on show (one a band of rows,
// common/frame_change.h) are converted and put on the canvas.
void presentFrame(const uint16_t* pixels) {
    const double start = emscripten_get_now();
    FitRect boxes[kChangeBands];
    int count = 1;
    if (gAnyShown)
        count = changedBoxes(gShown.data(), pixels, boxes);
    else
        boxes[0] = {0, 0, kScreenWidth, kScreenHeight};
    gAnyShown = true;
    copyBoxes(gShown.data(), pixels, boxes, count);
    for (int i = 0; i < count; ++i) {
        const FitRect& box = boxes[i];
        toRgba(pixels, box.x, box.x + box.width, box.y, box.y + box.height);
        qmx_put_frame(gRgba.data(), box.x, box.y, box.width, box.height);
    }
    qmx_present_took(emscripten_get_now() - start);
}

void closeDisplay() { qmx_close_canvas(); }

bool showMessageBox(const char* caption, const char* text) {
    qmx_show_message(caption, text);
    return true;
}

} // namespace platform::web
