// The browser's display: each frame's RGB565 pixels go to the page's side
// (qmx_web.js), which puts what changed on the canvas, from a worker where
// the browser allows (the page scales it at 4:3, crisp). Messages go on the
// page and the console.
#include <emscripten.h>

#include "platform/web/web_backend.h"

// clang-format off
EM_JS(void, qmx_open_canvas, (const char* title, int integerScale), {
    Module.qmx.openDisplay(UTF8ToString(title), integerScale != 0);
});
EM_JS(void, qmx_put_frame, (const uint16_t* pixels), { Module.qmx.present(pixels); });
// How long the present took (on the main thread: the frame handed to the
// worker, or compared, converted and put on the canvas), for the page's
// measurement.
EM_JS(void, qmx_present_took, (double ms), { Module.qmx.state.presentMs += ms; });
EM_JS(void, qmx_show_message, (const char* caption, const char* text), {
    Module.qmx.message(UTF8ToString(caption), UTF8ToString(text));
});
EM_JS(void, qmx_close_canvas, (), { Module.qmx.closeDisplay(); });
// clang-format on

namespace platform::web {

bool openDisplay(const DisplayOptions& options, std::string&) {
    qmx_open_canvas(options.title.c_str(), options.integerScale ? 1 : 0);
    return true;
}

void presentFrame(const uint16_t* pixels) {
    const double start = emscripten_get_now();
    qmx_put_frame(pixels);
    qmx_present_took(emscripten_get_now() - start);
}

void closeDisplay() { qmx_close_canvas(); }

bool showMessageBox(const char* caption, const char* text) {
    qmx_show_message(caption, text);
    return true;
}

} // namespace platform::web
