// The device event queue: merged mouse motion, taps kept for a frame (see
// event_queue.h).
#include "platform/common/event_queue.h"

#include <algorithm>

namespace platform {

bool isMotion(const Event& event) {
    return event.kind == Event::Mouse && (event.slot == MouseSlot::X || event.slot == MouseSlot::Y);
}

namespace {
// The four buttons' slots 12..15 as 0..3; -1 for anything else.
int buttonIndex(const Event& event) {
    if (event.kind != Event::Mouse) return -1;
    const int slot = int(event.slot);
    // The range test relies on Left to Button4 being consecutive slots, so Left gives 0 and
    // Button4 gives 3.
    return slot >= int(MouseSlot::Left) && slot <= int(MouseSlot::Button4) ? slot - int(MouseSlot::Left) : -1;
}

bool isPress(const Event& event) { return (event.data & kButtonPressed) != 0; }

bool isKey(const Event& event) {
    // Only codes 1 to 255 are tracked, matching the 256-entry held-key bitsets with code 0 left
    // out.
    return (event.kind == Event::KeyDown || event.kind == Event::KeyUp) && event.key > 0 && event.key < 256;
}
} // namespace

void EventQueue::addToRun(MouseSlot slot, int32_t delta) {
    // The run is the queue's tail of movement events.
    for (auto it = events_.rbegin(); it != events_.rend() && isMotion(*it); ++it) {
        if (it->slot == slot) {
            // Counts wrap around like the programs' own 32-bit sums.
            it->data = static_cast<int32_t>(static_cast<uint32_t>(it->data) + static_cast<uint32_t>(delta));
            return;
        }
    }
    // This axis has no event in the run yet, so a new one joins it; X then Y motion leaves two
    // events that later pushes keep adding to.
    events_.push_back(mouseEvent(slot, delta));
}

void EventQueue::pushMotion(int32_t dx, int32_t dy) {
    if (dx != 0) addToRun(MouseSlot::X, dx);
    if (dy != 0) addToRun(MouseSlot::Y, dy);
}

void EventQueue::push(const Event& event) {
    const int button = buttonIndex(event);
    // Held state follows what is pushed, not what is popped, so releaseAllHeld can release even
    // what is still queued.
    if (button >= 0) buttonsDown_[button] = isPress(event);
    if (isKey(event)) keysDown_[event.key] = event.kind == Event::KeyDown;
    events_.push_back(event);
}

void EventQueue::releaseAllHeld() {
    for (int b = 0; b < 4; ++b) {
        if (!buttonsDown_[b]) continue;
        // Data 0 has kButtonPressed clear, so this is a release, and going through push clears
        // buttonsDown_ as well.
        push(mouseEvent(MouseSlot(int(MouseSlot::Left) + b), 0));
    }
    for (int k = 0; k < 256; ++k) {
        if (!keysDown_[k]) continue;
        Event release;
        release.kind = Event::KeyUp;
        release.key = k;
        push(release);
    }
}

// Only a release whose own press was handed out since the last frameSeen waits; presses and other
// events never do.
bool EventQueue::heldBack(const Event& event) const {
    const int button = buttonIndex(event);
    if (button >= 0) return !isPress(event) && buttonsPressedNow_[button];
    return event.kind == Event::KeyUp && isKey(event) && keysPressedNow_[event.key];
}

bool EventQueue::pop(Event& event) {
    // A held-back front blocks everything behind it, so event order is kept.
    if (events_.empty() || heldBack(events_.front())) return false;
    event = events_.front();
    events_.pop_front();
    const int button = buttonIndex(event);
    // The press is marked when it is handed out rather than when pushed, so a queued release of
    // the same tap waits for the next frame.
    if (button >= 0 && isPress(event)) buttonsPressedNow_[button] = true;
    if (event.kind == Event::KeyDown && isKey(event)) keysPressedNow_[event.key] = true;
    return true;
}

void EventQueue::frameSeen() {
    buttonsPressedNow_.reset();
    keysPressedNow_.reset();
}

// A queue of motion alone is not ready, so the caller may wait for more movement to merge.
bool EventQueue::ready() const { return !events_.empty() && !heldBack(events_.front()) && !onlyMotion(); }

bool EventQueue::onlyMotion() const {
    // Without the empty check, all_of would report an empty queue as motion only.
    return !events_.empty() && std::all_of(events_.begin(), events_.end(), isMotion);
}

} // namespace platform
