// Device events waiting to be handed to the program, with mouse motion
// merged (a fast mouse sends many motion events per frame, and the programs'
// device buffer holds only 16) and short taps kept whole (a press and its
// release inside one frame would leave the frame nothing to see). Used by the
// SDL backend only: a headless script is delivered exactly as written.
// SDL-free so it can be tested alone.
#pragma once
#include <bitset>
#include <cstdint>
#include <deque>

#include "platform/platform.h"

namespace platform {

// True for an X or Y movement event.
bool isMotion(const Event& event);

class EventQueue {
public:
    // Adds movement. Consecutive movement (nothing else queued after it) is
    // merged into at most one X and one Y event; a zero axis adds no event.
    void pushMotion(int32_t dx, int32_t dy);
    // Adds any other event; it ends the current run of movement.
    void push(const Event& event);
    // Adds a release for every button and key that is down as far as the
    // events pushed so far tell (the window lost the focus: the real
    // releases will go to another window).
    void releaseAllHeld();
    // Takes the oldest event; false when the queue is empty or the oldest
    // is held back: a release whose press was handed out since the last
    // frameSeen waits for the next frame, and everything after it with it.
    bool pop(Event& event);
    // A frame has read everything handed out so far.
    void frameSeen();
    bool empty() const { return events_.empty(); }
    // True when the oldest event can be handed out now and is not part of a
    // run of movement that more movement could still be merged into.
    bool ready() const;
    // True when all that is queued is one run of movement that more movement
    // could still be merged into.
    bool onlyMotion() const;
    void clear() { events_.clear(); }

private:
    void addToRun(MouseSlot slot, int32_t delta);
    bool heldBack(const Event& event) const;
    std::deque<Event> events_;
    std::bitset<4> buttonsDown_;       // as pushed
    std::bitset<256> keysDown_;        // as pushed
    std::bitset<4> buttonsPressedNow_; // pressed since the last frameSeen, as handed out
    std::bitset<256> keysPressedNow_;
};

} // namespace platform
