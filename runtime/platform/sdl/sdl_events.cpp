// SDL input turned into the programs' device events: relative mouse motion,
// buttons and wheel as {slot, data}, keys as virtual-key codes, the close
// request and quit; the keys the desktop keeps for itself (Alt+Enter, F12);
// the focus, which pauses the program while it is away; a script replayed in
// the window; and the millisecond clock.
#include <SDL.h>

#include <bitset>

#include "platform/common/event_queue.h"
#include "platform/common/mouse_speed.h"
#include "platform/common/script_feed.h"
#include "platform/sdl/keymap.h"
#include "platform/sdl/sdl_parts.h"

namespace platform::sdl {

static_assert(scancode::A == SDL_SCANCODE_A && scancode::Z == SDL_SCANCODE_Z);
static_assert(scancode::Digit1 == SDL_SCANCODE_1 && scancode::Digit0 == SDL_SCANCODE_0);
static_assert(scancode::Return == SDL_SCANCODE_RETURN && scancode::Escape == SDL_SCANCODE_ESCAPE);
static_assert(scancode::Space == SDL_SCANCODE_SPACE && scancode::Pause == SDL_SCANCODE_PAUSE);
static_assert(scancode::F1 == SDL_SCANCODE_F1 && scancode::F12 == SDL_SCANCODE_F12);
static_assert(scancode::Right == SDL_SCANCODE_RIGHT && scancode::Up == SDL_SCANCODE_UP);
static_assert(scancode::Kp1 == SDL_SCANCODE_KP_1 && scancode::Kp9 == SDL_SCANCODE_KP_9);
static_assert(scancode::Kp0 == SDL_SCANCODE_KP_0 && scancode::KpPeriod == SDL_SCANCODE_KP_PERIOD);
static_assert(scancode::LeftCtrl == SDL_SCANCODE_LCTRL && scancode::RightAlt == SDL_SCANCODE_RALT);

namespace {
EventQueue gQueue;

struct InputState {
    bool focused = true;
    bool minimised = false;
    bool replaying = false;
    ScriptFeed script;
    MouseSpeed speedX, speedY;
    // Keys whose press the desktop kept, so their release is kept too.
    std::bitset<SDL_NUM_SCANCODES> keptKeys;
};
InputState gInput;

// The player's mouse and keys reach the program only while the window has
// the focus, and not at all during a replay.
bool playerInput() { return gInput.focused && !gInput.minimised && !gInput.replaying; }

void takeButton(const SDL_MouseButtonEvent& button) {
    if (!playerInput()) return;
    MouseSlot slot;
    switch (button.button) {
    case SDL_BUTTON_LEFT: slot = MouseSlot::Left; break;
    case SDL_BUTTON_RIGHT: slot = MouseSlot::Right; break;
    case SDL_BUTTON_MIDDLE: slot = MouseSlot::Middle; break;
    case SDL_BUTTON_X1: slot = MouseSlot::Button4; break;
    default: return;
    }
    gQueue.push(mouseEvent(slot, button.state == SDL_PRESSED ? kButtonPressed : 0));
}

void takeWheel(const SDL_MouseWheelEvent& wheel) {
    if (!playerInput()) return;
    int32_t steps = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -wheel.y : wheel.y;
    if (steps != 0) gQueue.push(mouseEvent(MouseSlot::Wheel, steps * 120));
}

void takeMotion(const SDL_MouseMotionEvent& motion) {
    if (playerInput()) gQueue.pushMotion(gInput.speedX.scale(motion.xrel), gInput.speedY.scale(motion.yrel));
}

bool isAlt(SDL_Scancode code) { return code == SDL_SCANCODE_LALT || code == SDL_SCANCODE_RALT; }

// The keys the desktop keeps: Alt+Enter switches full screen, F12 takes a
// screenshot; Alt and whatever is pressed with it are system keys, which
// the programs never get. True when the key is kept.
bool keepForDesktop(const SDL_KeyboardEvent& key) {
    const SDL_Scancode code = key.keysym.scancode;
    if (key.type == SDL_KEYUP) {
        const bool kept = gInput.keptKeys[code] || isAlt(code);
        gInput.keptKeys[code] = false;
        return kept;
    }
    const bool altDown = (key.keysym.mod & KMOD_ALT) != 0;
    const bool enter = code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER;
    if (code == SDL_SCANCODE_F12) {
        if (!key.repeat) gQueue.push(simpleEvent(Event::Screenshot));
    } else if (enter && altDown) {
        if (!key.repeat) toggleFullscreen();
    } else if (!altDown && !isAlt(code)) {
        return false;
    }
    gInput.keptKeys[code] = true;
    return true;
}

// During a replay only the keys that end the program still count.
bool endsTheProgram(int code) { return code == vk::Escape || code == vk::Pause; }

void takeKey(const SDL_KeyboardEvent& key) {
    if (!gInput.focused || keepForDesktop(key)) return;
    const int code = virtualKey(key.keysym.scancode, key.keysym.sym);
    if (code == 0) return;
    if (gInput.replaying && !(key.type == SDL_KEYDOWN && endsTheProgram(code))) return;
    Event event = simpleEvent(key.type == SDL_KEYDOWN ? Event::KeyDown : Event::KeyUp);
    event.key = code;
    gQueue.push(event);
}

// Motion gathered while the window was away (and the jump a pointer warp
// back into the window may make) is no move of the player's.
void dropGatheredMotion() {
    SDL_PumpEvents();
    SDL_FlushEvent(SDL_MOUSEMOTION);
    SDL_GetRelativeMouseState(nullptr, nullptr);
    gInput.speedX.reset();
    gInput.speedY.reset();
}

void setFocus(bool focused, bool minimised) {
    const bool wasAway = !gInput.focused || gInput.minimised;
    gInput.focused = focused;
    gInput.minimised = minimised;
    const bool away = !focused || minimised;
    if (away == wasAway) return;
    if (away) {
        // Their releases will go to another window.
        gQueue.releaseAllHeld();
        captureMouse(false);
    } else {
        captureMouse(!gInput.replaying);
        dropGatheredMotion();
    }
    redrawWindow();
}

void takeWindowEvent(const SDL_WindowEvent& window) {
    switch (window.event) {
    case SDL_WINDOWEVENT_CLOSE: gQueue.push(simpleEvent(Event::Close)); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: setFocus(true, gInput.minimised); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: setFocus(false, gInput.minimised); break;
    case SDL_WINDOWEVENT_MINIMIZED: setFocus(gInput.focused, true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: setFocus(gInput.focused, false); break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: redrawWindow(); break;
    default: break;
    }
}

// Queues what the programs make of one SDL event; the rest is dropped.
void take(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEMOTION: takeMotion(event.motion); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: takeButton(event.button); break;
    case SDL_MOUSEWHEEL: takeWheel(event.wheel); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: takeKey(event.key); break;
    case SDL_WINDOWEVENT: takeWindowEvent(event.window); break;
    case SDL_QUIT: gQueue.push(simpleEvent(Event::Quit)); break;
    default: break;
    }
}

void takePending() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) take(event);
}

} // namespace

void start(std::vector<ScriptedEvent> script, bool fromScript) {
    gInput.replaying = fromScript;
    gInput.script.start(std::move(script));
}

bool replaying() { return gInput.replaying; }

void setMouseSpeed(float factor) {
    gInput.speedX.setFactor(factor);
    gInput.speedY.setFactor(factor);
}

bool paused() { return !gInput.focused || gInput.minimised; }

void frameSeen() { gQueue.frameSeen(); }

void beginNextFrame() { gInput.script.nextFrame(); }

void resetInput() {
    gQueue.clear();
    gInput.keptKeys.reset();
    gInput.minimised = false;
    // Some window systems never tell a window without a window manager that
    // it has the focus: it counts as focused until told it lost it.
    gInput.focused = true;
    captureMouse(!gInput.replaying);
}

bool waitEvent(Event& event, uint32_t timeoutMs) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        // No window, nothing can come: just let the time pass.
        gQueue.clear();
        SDL_Delay(timeoutMs);
        return false;
    }
    // A replay's events of this frame come first.
    if (gInput.replaying && gInput.script.next(event)) return true;
    const uint32_t start = SDL_GetTicks();
    for (;;) {
        takePending();
        // A run of motion waits for more motion until the wait is over.
        if (gQueue.ready()) return gQueue.pop(event);
        const uint32_t waited = SDL_GetTicks() - start;
        if (waited >= timeoutMs) return gQueue.pop(event);
        SDL_Event next;
        const uint32_t left = timeoutMs - waited;
        if (SDL_WaitEventTimeout(&next, static_cast<int>(left < INT32_MAX ? left : INT32_MAX))) take(next);
    }
}

uint32_t ticks() { return SDL_GetTicks(); }

} // namespace platform::sdl
