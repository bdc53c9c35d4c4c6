// The page's input turned into the programs' device events: qmx_web.js
// calls the exported functions below from its listeners (pointer-locked
// mouse motion, buttons, wheel, keys by KeyboardEvent.code mapped to
// virtual-key codes, touch as motion and clicks) and tells when the page is
// away (blur, hidden tab, pointer lock given back), which pauses the program
// as a focus loss does on the desktop.
#include <emscripten.h>

#include "platform/common/event_queue.h"
#include "platform/common/mouse_speed.h"
#include "platform/common/script_feed.h"
#include "platform/web/web_backend.h"

// clang-format off
// Frame `frame` has been presented and the next one begins.
EM_JS(void, qmx_frame_ended, (int frame), { if (Module.qmx) Module.qmx.frameEnded(frame); });
// clang-format on

namespace platform::web {

namespace {
EventQueue gQueue;

struct InputState {
    int frame = 0;
    bool away = false;
    bool replaying = false;
    ScriptFeed script;
};
InputState gInput;
// The player's mouse speed, one per axis (pointer-lock motion and touch drags).
MouseSpeed gSpeedX, gSpeedY;

bool playerInput() { return !gInput.away && !gInput.replaying; }

bool endsTheProgram(int code) { return code == vk::Escape || code == vk::Pause; }
} // namespace

void start(std::vector<ScriptedEvent> script, bool fromScript) {
    gInput.replaying = fromScript;
    gInput.script.start(std::move(script));
}

bool paused() { return gInput.away; }

void frameSeen() { gQueue.frameSeen(); }

void beginNextFrame() {
    qmx_frame_ended(gInput.frame++);
    gInput.script.nextFrame();
}

// Never waits: the browser calls the program back (drive), and its
// listeners run between the callbacks.
bool waitEvent(Event& event, uint32_t) {
    if (gInput.replaying && gInput.script.next(event)) return true;
    return gQueue.pop(event);
}

uint32_t ticks() { return uint32_t(emscripten_get_now()); }

void setMouseSpeed(float factor) {
    gSpeedX.setFactor(factor);
    gSpeedY.setFactor(factor);
}

} // namespace platform::web

using namespace platform;
using namespace platform::web;

extern "C" {

EMSCRIPTEN_KEEPALIVE void qmx_web_motion(int dx, int dy) {
    if (playerInput()) gQueue.pushMotion(gSpeedX.scale(dx), gSpeedY.scale(dy));
}

// `button`: 0 left, 1 middle, 2 right, 3 back (MouseEvent.button).
EMSCRIPTEN_KEEPALIVE void qmx_web_button(int button, int down) {
    if (!playerInput()) return;
    static const MouseSlot slots[] = {MouseSlot::Left, MouseSlot::Middle, MouseSlot::Right,
                                      MouseSlot::Button4};
    if (button < 0 || button > 3) return;
    gQueue.push(mouseEvent(slots[button], down ? kButtonPressed : 0));
}

EMSCRIPTEN_KEEPALIVE void qmx_web_wheel(int steps) {
    if (playerInput() && steps != 0) gQueue.push(mouseEvent(MouseSlot::Wheel, steps * 120));
}

// `code`: a virtual-key code (qmx_web.js maps KeyboardEvent.code).
EMSCRIPTEN_KEEPALIVE void qmx_web_key(int code, int down) {
    // While away only Escape and Pause still count: the browser keeps the
    // first Escape to give the pointer back (that made the page away); one
    // that reaches the page ends the program, as on the desktop.
    if (code <= 0 || code > 255 || (gInput.away && !(down && endsTheProgram(code)))) return;
    if (gInput.replaying && !(down && endsTheProgram(code))) return;
    Event event = simpleEvent(down ? Event::KeyDown : Event::KeyUp);
    event.key = code;
    gQueue.push(event);
}

// The page is away (blur, hidden, pointer lock given back) or back.
EMSCRIPTEN_KEEPALIVE void qmx_web_away(int away) {
    const bool wasAway = gInput.away;
    gInput.away = away != 0;
    // Their releases will go elsewhere.
    if (gInput.away && !wasAway) gQueue.releaseAllHeld();
}

EMSCRIPTEN_KEEPALIVE void qmx_web_close() { gQueue.push(simpleEvent(Event::Close)); }

} // extern "C"
