/*
 * Folds queued device events into the program-wide `mouse`. queueMouseEvent appends to a fixed
 * ring of 16 events and drops an event when the ring is full. pollMouse takes at most ten events,
 * oldest first, and applies each one. X, Y and wheel steps add with 32-bit wraparound, and each
 * button is set to 0 or 1 from the pressed bit. In the Game variant a movement while leftButton is
 * 1 raises it to 2. mouseX and mouseY are never changed here; callers move them with addWrapped
 * and clampTo.
 */
#include "mouse.h"

MouseState mouse;

namespace {

constexpr int kBufferSize = 16;
constexpr int kEventsPerPoll = 10;

using platform::MouseSlot;

struct DeviceEvent {
    MouseSlot slot;
    int32_t data;
};

// The device's buffer: a ring of pending events in arrival order.
struct DeviceBuffer {
    DeviceEvent events[kBufferSize];
    int first = 0;
    int count = 0;
};

DeviceBuffer buffer;
MouseVariant variant = MouseVariant::Game;

// Pops the oldest event; `first` advances modulo 16, so slot 15 is followed by slot 0.
bool takeEvent(DeviceEvent& event) {
    if (buffer.count == 0) return false;
    event = buffer.events[buffer.first];
    buffer.first = (buffer.first + 1) % kBufferSize;
    --buffer.count;
    return true;
}

// The sum is formed in uint32 so overflow wraps instead of being undefined signed overflow:
// INT32_MAX + 1 gives INT32_MIN.
int32_t wrappingAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

// Only 1 becomes 2; a released (0) or already moved (2) button is left alone, and the Editor
// variant never changes it.
void markMoved() {
    if (variant == MouseVariant::Game && mouse.leftButton == 1) mouse.leftButton = 2;
}

void applyEvent(const DeviceEvent& e) {
    const int32_t pressed = (e.data & platform::kButtonPressed) ? 1 : 0;
    switch (e.slot) {
    case MouseSlot::X:
        mouse.moveX = wrappingAdd(mouse.moveX, e.data);
        markMoved();
        break;
    case MouseSlot::Y:
        mouse.moveY = wrappingAdd(mouse.moveY, e.data);
        markMoved();
        break;
    case MouseSlot::Wheel: mouse.wheel = wrappingAdd(mouse.wheel, e.data); break;
    case MouseSlot::Left: mouse.leftButton = pressed; break;
    case MouseSlot::Right: mouse.rightButton = pressed; break;
    case MouseSlot::Middle: mouse.middleButton = pressed; break;
    default: break; // the fourth button and anything unknown
    }
}

} // namespace

void initMouse(MouseVariant v) { variant = v; }

void queueMouseEvent(MouseSlot slot, int32_t data) {
    if (buffer.count == kBufferSize) return;
    // The free slot follows the pending ones: with first 14 and count 3 the new event goes to (14
    // + 3) % 16 = 1.
    buffer.events[(buffer.first + buffer.count) % kBufferSize] = {slot, data};
    ++buffer.count;
}

void pollMouse() {
    DeviceEvent event;
    for (int i = 0; i < kEventsPerPoll && takeEvent(event); ++i) applyEvent(event);
}

void resetMouseDevice() {
    buffer = DeviceBuffer{};
    mouse = MouseState{};
}

// The sum is cut to its low 16 bits, so 32767 moved by 1 wraps to -32768.
int16_t addWrapped(int16_t position, int32_t step) {
    const uint32_t sum = static_cast<uint32_t>(position) + static_cast<uint32_t>(step);
    return static_cast<int16_t>(static_cast<uint16_t>(sum));
}

int16_t clampTo(int16_t value, int16_t high) {
    if (value < 0) return 0;
    if (value > high) return high;
    return value;
}
