// Merging of mouse motion in the device event queue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/common/event_queue.h"
#include "platform/platform.h"

namespace {
using namespace platform;

// Builds a KeyDown event carrying only a kind and a key, so every other field keeps Event's
// defaults.
Event keyDown(int key) {
    Event event;
    event.kind = Event::KeyDown;
    event.key = key;
    return event;
}

// The KeyUp counterpart of keyDown, printed by drain as "U" plus the key in decimal.
Event keyUp(int key) {
    Event event;
    event.kind = Event::KeyUp;
    event.key = key;
    return event;
}

// What the queue hands out now, as text, e.g. "M0:5 M4:-2 K27 U27" (U: a
// key-up).
std::string drain(EventQueue& queue) {
    std::string text;
    Event event;
    // pop returns false both on an empty queue and when the next event is held back, so drain
    // stops at whatever must wait for frameSeen.
    while (queue.pop(event)) {
        if (!text.empty()) text += ' ';
        if (event.kind == Event::Mouse)
            text += "M" + std::to_string(int(event.slot)) + ":" + std::to_string(event.data);
        else
            text += (event.kind == Event::KeyUp ? "U" : "K") + std::to_string(event.key);
    }
    return text;
}

// A hundred moves of (2, -1) sum to x 200 and y -100, and come out as one X event (slot 0) and one
// Y event (slot 4). onlyMotion stays true because the queue holds nothing but merged motion.
TEST(PlatformEventQueue, ConsecutiveMotionBecomesOneXAndOneY) {
    EventQueue queue;
    for (int i = 0; i < 100; ++i) queue.pushMotion(2, -1);
    EXPECT_TRUE(queue.onlyMotion());
    EXPECT_EQ(drain(queue), "M0:200 M4:-100");
}

// Any other event closes the motion run before it. Within a run each axis appears once, in the
// order its first non-zero count arrived: (0, 5) then (1, 0) gives "M4:5 M0:1". An axis that got
// no count gives no event, as with (-2, 0) giving only "M0:-2".
TEST(PlatformEventQueue, OtherEventsSplitTheRunsInOrder) {
    EventQueue queue;
    queue.pushMotion(3, 0);
    queue.pushMotion(4, 1);
    queue.push(mouseEvent(MouseSlot::Left, kButtonPressed));
    queue.pushMotion(0, 5);
    queue.pushMotion(1, 0);
    queue.push(mouseEvent(MouseSlot::Wheel, 120));
    queue.pushMotion(-2, 0);
    queue.push(keyDown(0x1B));
    queue.pushMotion(7, 7);
    EXPECT_FALSE(queue.onlyMotion());
    // The left press shows as slot 12 with data 128 and the wheel as slot 8 with 120; each sits
    // between the runs it split.
    EXPECT_EQ(drain(queue), "M0:7 M4:1 M12:128 M4:5 M0:1 M8:120 M0:-2 K27 M0:7 M4:7");
}

// A (0, 0) move queues nothing, and an empty queue does not count as only motion.
TEST(PlatformEventQueue, ZeroMotionAddsNothingButMergedZeroStays) {
    EventQueue queue;
    queue.pushMotion(0, 0);
    EXPECT_TRUE(queue.empty());
    EXPECT_FALSE(queue.onlyMotion());
    // Movement there and back is still movement for the press-then-move rule.
    queue.pushMotion(5, 0);
    // Once an axis has had a non-zero count its event stays in the queue even when the sum returns
    // to 0.
    queue.pushMotion(-5, 0);
    EXPECT_EQ(drain(queue), "M0:0");
}

// The X half of the (1, 1) run is taken first. The later (2, 3) adds 3 to the Y event still
// waiting, giving 4, and starts a new X event behind it.
TEST(PlatformEventQueue, MotionAfterPartOfARunWasTakenJoinsTheRest) {
    EventQueue queue;
    queue.pushMotion(1, 1);
    Event first;
    ASSERT_TRUE(queue.pop(first));
    EXPECT_EQ(first.slot, MouseSlot::X);
    queue.pushMotion(2, 3);
    EXPECT_EQ(drain(queue), "M4:4 M0:2");
}

// INT32_MAX + 2 wraps to INT32_MIN + 1 rather than saturating.
TEST(PlatformEventQueue, SumsWrapAroundLikeThe32BitCounts) {
    EventQueue queue;
    queue.pushMotion(INT32_MAX, 0);
    queue.pushMotion(2, 0);
    EXPECT_EQ(drain(queue), "M0:" + std::to_string(INT32_MIN + 1));
}

// A press and its release are never handed out before the same frameSeen. The release, and
// everything queued after it, waits for the next frame, so a program that polls once a frame sees
// each state.
TEST(PlatformEventQueue, TapShorterThanAFrameIsSeenByOneFrame) {
    EventQueue queue;
    // A click, a B tap and another click inside one frame.
    queue.push(mouseEvent(MouseSlot::Left, kButtonPressed));
    queue.push(mouseEvent(MouseSlot::Left, 0));
    queue.push(keyDown(0x42));
    queue.push(keyUp(0x42));
    queue.push(mouseEvent(MouseSlot::Left, kButtonPressed));
    queue.push(mouseEvent(MouseSlot::Left, 0));
    EXPECT_EQ(drain(queue), "M12:128");
    EXPECT_FALSE(queue.ready()) << "the release waits, and all behind it";
    queue.frameSeen();
    // The key-down of B (66) comes out with the release, but its key-up (U66) needs yet another
    // frame, and the second click waits behind it.
    EXPECT_EQ(drain(queue), "M12:0 K66");
    queue.frameSeen();
    EXPECT_EQ(drain(queue), "U66 M12:128");
    queue.frameSeen();
    EXPECT_EQ(drain(queue), "M12:0");
    EXPECT_TRUE(queue.empty());
}

// A press already seen by a frame does not hold back its release. A release with no press before
// it, here of the left button, is not held either.
TEST(PlatformEventQueue, ReleaseOfAPressSeenByAFrameIsNotHeld) {
    EventQueue queue;
    queue.push(mouseEvent(MouseSlot::Right, kButtonPressed));
    queue.push(keyDown(0x20));
    EXPECT_EQ(drain(queue), "M13:128 K32");
    queue.frameSeen();
    queue.push(mouseEvent(MouseSlot::Right, 0));
    queue.push(keyUp(0x20));
    queue.push(mouseEvent(MouseSlot::Left, 0)); // a release without its press
    EXPECT_EQ(drain(queue), "M13:0 U32 M12:0");
}

// releaseAllHeld adds releases for the left button and key 66, which are down with no release
// queued, behind the events already waiting. The middle button and key 37 already have theirs. The
// added releases then follow the same frame rules, coming out as "U37 M12:0 U66".
TEST(PlatformEventQueue, LosingTheFocusReleasesWhatIsDown) {
    EventQueue queue;
    queue.push(mouseEvent(MouseSlot::Left, kButtonPressed));
    queue.push(mouseEvent(MouseSlot::Middle, kButtonPressed));
    queue.push(mouseEvent(MouseSlot::Middle, 0));
    queue.push(keyDown(0x42));
    queue.push(keyDown(0x25));
    queue.push(keyUp(0x25));
    queue.releaseAllHeld();
    // Nothing has been handed out yet, so this frameSeen frees nothing.
    queue.frameSeen(); // not handed out yet: nothing is held back
    EXPECT_EQ(drain(queue), "M12:128 M14:128");
    queue.frameSeen();
    EXPECT_EQ(drain(queue), "M14:0 K66 K37");
    queue.frameSeen();
    EXPECT_EQ(drain(queue), "U37 M12:0 U66");
    // Everything has been released, so a second releaseAllHeld adds nothing.
    queue.releaseAllHeld();
    EXPECT_TRUE(queue.empty()) << "nothing is down any more";
}

// Left, Right, Middle and Button4 map to slots 12 to 15. Each is checked alone, then all four
// together, where the releases come in slot order.
TEST(PlatformEventQueue, LosingTheFocusReleasesEachOfTheFourButtons) {
    const struct {
        MouseSlot slot;
        const char* press;
        const char* release;
    } buttons[] = {{MouseSlot::Left, "M12:128", "M12:0"},
                   {MouseSlot::Right, "M13:128", "M13:0"},
                   {MouseSlot::Middle, "M14:128", "M14:0"},
                   {MouseSlot::Button4, "M15:128", "M15:0"}};
    for (const auto& b : buttons) {
        EventQueue queue;
        queue.push(mouseEvent(b.slot, kButtonPressed));
        EXPECT_EQ(drain(queue), b.press);
        queue.frameSeen();
        queue.releaseAllHeld();
        EXPECT_EQ(drain(queue), b.release) << "button in slot " << int(b.slot);
    }
    // All four down at once: all four come up, in slot order.
    EventQueue queue;
    for (const auto& b : buttons) queue.push(mouseEvent(b.slot, kButtonPressed));
    EXPECT_EQ(drain(queue), "M12:128 M13:128 M14:128 M15:128");
    queue.frameSeen();
    queue.releaseAllHeld();
    EXPECT_EQ(drain(queue), "M12:0 M13:0 M14:0 M15:0");
    queue.releaseAllHeld();
    EXPECT_TRUE(queue.empty()) << "nothing is down any more";
}

} // namespace
