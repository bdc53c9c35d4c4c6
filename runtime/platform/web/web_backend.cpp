// The browser's backend record, and its driver: one callback per animation
// frame, which handles the messages waiting and runs a frame when its 50 ms
// are up; the program's idle work after a frame waits for the browser's idle
// time (never inside an animation frame); once the run has ended the
// callbacks stop and the page says so.
#include <emscripten.h>

#include "platform/web/web_backend.h"

// clang-format off
EM_JS(void, qmx_set_title, (const char* title), {
    if (typeof document !== "undefined") document.title = UTF8ToString(title);
});
EM_JS(void, qmx_driving, (), { if (Module.qmx) Module.qmx.driving(); });
EM_JS(void, qmx_run_ended, (), { if (Module.qmx) Module.qmx.ended(1); });
// The main thread's work for one frame, for the page's measurement.
EM_JS(void, qmx_frame_work, (double ms), { if (Module.qmx) Module.qmx.frameWork(ms); });
// Asks for qmx_web_idle in the browser's next idle time.
EM_JS(void, qmx_idle_soon, (), { if (Module.qmx) Module.qmx.idleSoon(); });
// clang-format on

namespace platform {

namespace web {
namespace {
LoopHooks gHooks;

void animationFrame(void*) {
    const double start = emscripten_get_now();
    if (!gHooks.poll(gHooks.context)) return;
    const bool goesOn = gHooks.frame(gHooks.context);
    qmx_frame_work(emscripten_get_now() - start);
    if (goesOn) {
        qmx_idle_soon();
        return;
    }
    emscripten_cancel_main_loop();
    // Escape, Pause or a fatal stop (its message is on the page already).
    qmx_run_ended();
}
} // namespace

void setTitle(const char* title) { qmx_set_title(title); }

// Returns at once; main returns and the runtime's records stay alive for
// the callbacks.
void drive(const LoopHooks& hooks) {
    gHooks = hooks;
    qmx_driving();
    emscripten_set_main_loop_arg(animationFrame, nullptr, 0, 0);
}
} // namespace web

// The idle time the page asked for after a frame: the program's idle work.
extern "C" EMSCRIPTEN_KEEPALIVE void qmx_web_idle() {
    if (platform::web::gHooks.idle) platform::web::gHooks.idle(platform::web::gHooks.context);
}

extern const Backend webBackend = {
    "web",
    true,
    web::start,
    web::openDisplay,
    web::presentFrame,
    web::setTitle,
    web::paused,
    web::frameSeen,
    web::waitEvent,
    web::ticks,
    web::beginNextFrame,
    web::showMessageBox,
    web::closeDisplay,
    web::openAudio,
    web::loadVoice,
    web::playVoice,
    web::closeAudio,
    web::drive,
    web::setMouseSpeed,
    web::setVolume,
};

} // namespace platform
