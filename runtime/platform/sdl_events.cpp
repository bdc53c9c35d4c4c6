// SDL input turned into the programs' device events: relative mouse motion,
// buttons and wheel as {slot, data}, keys as virtual-key codes, the close
// request and quit; and the millisecond clock.
#include <SDL.h>

#include "platform/backends.h"
#include "platform/event_queue.h"
#include "platform/keymap.h"

namespace platform::sdl {

// The keymap's scancode numbers must equal SDL's, since virtualKey is given SDL's scancodes as
// they come; the ends of each run are checked, so a shifted numbering fails to compile.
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
// Fills from take and empties through waitEvent; events left over carry into the next call.
EventQueue gQueue;

Event simple(Event::Kind kind) {
    Event event;
    event.kind = kind;
    return event;
}

Event mouse(MouseSlot slot, int32_t data) {
    Event event = simple(Event::Mouse);
    event.slot = slot;
    event.data = data;
    return event;
}

// Any other button, X2 included, is dropped; a release sends data 0.
void takeButton(const SDL_MouseButtonEvent& button) {
    MouseSlot slot;
    switch (button.button) {
    case SDL_BUTTON_LEFT: slot = MouseSlot::Left; break;
    case SDL_BUTTON_RIGHT: slot = MouseSlot::Right; break;
    case SDL_BUTTON_MIDDLE: slot = MouseSlot::Middle; break;
    case SDL_BUTTON_X1: slot = MouseSlot::Button4; break;
    default: return;
    }
    gQueue.push(mouse(slot, button.state == SDL_PRESSED ? kButtonPressed : 0));
}

void takeWheel(const SDL_MouseWheelEvent& wheel) {
    // Flipped wheels are turned back, so the sign follows the physical direction; each notch
    // counts 120, e.g. y=1 flipped gives -120.
    int32_t steps = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -wheel.y : wheel.y;
    if (steps != 0) gQueue.push(mouse(MouseSlot::Wheel, steps * 120));
}

void takeKey(const SDL_KeyboardEvent& key) {
    const int code = virtualKey(key.keysym.scancode, key.keysym.sym);
    // Zero means the keymap has no virtual key for it. SDL's key repeats arrive as further KeyDown
    // events.
    if (code == 0) return;
    Event event = simple(key.type == SDL_KEYDOWN ? Event::KeyDown : Event::KeyUp);
    event.key = code;
    gQueue.push(event);
}

// Queues what the programs make of one SDL event; the rest is dropped.
void take(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEMOTION: gQueue.pushMotion(event.motion.xrel, event.motion.yrel); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: takeButton(event.button); break;
    case SDL_MOUSEWHEEL: takeWheel(event.wheel); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: takeKey(event.key); break;
    case SDL_WINDOWEVENT:
        // Of the window events only the close request is queued; exposes and resizes are not
        // handled here.
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) gQueue.push(simple(Event::Close));
        break;
    case SDL_QUIT: gQueue.push(simple(Event::Quit)); break;
    default: break;
    }
}

void takePending() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) take(event);
}

// A run of motion waits for more motion until the wait is over.
bool readyToHand() { return !gQueue.empty() && !gQueue.onlyMotion(); }
} // namespace

bool waitEvent(Event& event, uint32_t timeoutMs) {
    // Without video no events can arrive, so stale ones are dropped and the whole timeout is
    // slept.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        // No window, nothing can come: just let the time pass.
        gQueue.clear();
        SDL_Delay(timeoutMs);
        return false;
    }
    const uint32_t start = SDL_GetTicks();
    for (;;) {
        takePending();
        // The first queued event is handed over as soon as anything other than motion waits.
        if (readyToHand()) return gQueue.pop(event);
        // Unsigned subtraction stays right across the 32-bit wrap of SDL's millisecond counter.
        const uint32_t waited = SDL_GetTicks() - start;
        // On timeout, whatever waits, motion included, is handed over.
        if (waited >= timeoutMs) return gQueue.pop(event);
        SDL_Event next;
        const uint32_t left = timeoutMs - waited;
        // SDL_WaitEventTimeout takes an int, hence the clamp; the event it wakes with is taken,
        // and the next pass drains the rest.
        if (SDL_WaitEventTimeout(&next, static_cast<int>(left < INT32_MAX ? left : INT32_MAX))) take(next);
    }
}

uint32_t ticks() { return SDL_GetTicks(); }

} // namespace platform::sdl
