// The browser's display: the boxes in which each frame differs from the one
// on show go to the page's side (qmx_web.js), which puts them on the canvas,
// from a worker where the browser allows (the page scales it at 4:3, crisp).
// Comparing here, in the program's own code, is the cheap way: the worker
// then only converts what changed, and so takes a shorter turn from a core
// the main thread may need. Messages go on the page and the console.
#include <emscripten.h>

#include <vector>

#include "model/screen.h"
#include "platform/common/frame_change.h"
#include "platform/web/web_backend.h"

// clang-format off
EM_JS(void, qmx_open_canvas, (const char* title, int integerScale), {
    Module.qmx.openDisplay(UTF8ToString(title), integerScale != 0);
});
// `boxes`: `count` times left, top, right, bottom (frame pixels, right and
// bottom one past) of what changed in the frame at `pixels`.
EM_JS(void, qmx_put_frame, (const uint16_t* pixels, const int* boxes, int count), {
    Module.qmx.present(pixels, boxes, count);
});
// How long the present took (the comparison here, and the page's copy of
// the boxes for the worker, or their conversion and put on the canvas), for
// the page's measurement.
EM_JS(void, qmx_present_took, (double ms), { Module.qmx.state.presentMs += ms; });
EM_JS(void, qmx_show_message, (const char* caption, const char* text), {
    Module.qmx.message(UTF8ToString(caption), UTF8ToString(text));
});
EM_JS(void, qmx_close_canvas, (), { Module.qmx.closeDisplay(); });
// clang-format on

namespace platform::web {

namespace {
// The frame the page was given last (the page reads the changed boxes from
// it); empty until the first frame, which is given whole.
std::vector<uint16_t> gShown;

// The boxes of `pixels` that differ from the frame on show, copied into it.
int takeChanges(const uint16_t* pixels, FitRect boxes[kChangeBands]) {
    if (gShown.empty()) {
        gShown.assign(pixels, pixels + size_t(kScreenWidth) * kScreenHeight);
        boxes[0] = FitRect{0, 0, kScreenWidth, kScreenHeight};
        return 1;
    }
    const int count = changedBoxes(gShown.data(), pixels, boxes);
    copyBoxes(gShown.data(), pixels, boxes, count);
    return count;
}
} // namespace

bool openDisplay(const DisplayOptions& options, std::string&) {
    gShown.clear();
    qmx_open_canvas(options.title.c_str(), options.integerScale ? 1 : 0);
    return true;
}

void presentFrame(const uint16_t* pixels) {
    const double start = emscripten_get_now();
    FitRect boxes[kChangeBands];
    const int count = takeChanges(pixels, boxes);
    int edges[kChangeBands * 4]; // left, top, right, bottom of each box
    for (int i = 0; i < count; ++i) {
        const FitRect& b = boxes[i];
        int* e = edges + 4 * i;
        e[0] = b.x;
        e[1] = b.y;
        e[2] = b.x + b.width;
        e[3] = b.y + b.height;
    }
    qmx_put_frame(gShown.data(), edges, count);
    qmx_present_took(emscripten_get_now() - start);
}

void closeDisplay() { qmx_close_canvas(); }

bool showMessageBox(const char* caption, const char* text) {
    qmx_show_message(caption, text);
    return true;
}

} // namespace platform::web
