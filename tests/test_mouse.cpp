// Buffered mouse input: the 16-event device buffer, at most ten events per
// poll in arrival order, the game's 1 -> 2 rule for a press followed by
// movement and the editor's variant without it.
#include <gtest/gtest.h>

#include <climits>

#include "mouse.h"
#include "platform/platform.h"

using platform::kButtonPressed;
using platform::MouseSlot;

namespace {

// Each test starts from an empty device buffer and the game variant; the table-driven tests call
// SetUp() again for every case, so no events or button state carry over from one case to the next.
class MouseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The device is reset before initMouse because, as
        // EventsQueuedBeforeInitStayForTheFirstPoll shows, initMouse keeps any pending events, so
        // only this reset empties the buffer.
        resetMouseDevice();
        initMouse(MouseVariant::Game);
    }
    void TearDown() override { resetMouseDevice(); }

    // A button counts as down when bit 7 of the event's low byte is set (see
    // ButtonsFollowBit7OfTheLowByte), so kButtonPressed presses and 0 releases.
    static void press() { queueMouseEvent(MouseSlot::Left, kButtonPressed); }
    static void release() { queueMouseEvent(MouseSlot::Left, 0); }
};

TEST_F(MouseTest, StartValues) {
    EXPECT_EQ(mouse.mouseX, 200);
    EXPECT_EQ(mouse.mouseY, 200);
    EXPECT_EQ(mouse.moveX, 0);
    EXPECT_EQ(mouse.leftButton, 0);
}

TEST_F(MouseTest, NoEventLeavesTheStateAsItWas) {
    press();
    pollMouse();
    ASSERT_EQ(mouse.leftButton, 1);
    // The fields are written directly so that the following empty poll can be seen to leave every
    // one of them as it was.
    mouse.moveX = 7;
    mouse.mouseX = 320;
    pollMouse();
    EXPECT_EQ(mouse.leftButton, 1);
    EXPECT_EQ(mouse.moveX, 7);
    EXPECT_EQ(mouse.mouseX, 320) << "the poll never moves the pointer itself";
}

TEST_F(MouseTest, AtMostTenEventsPerPoll) {
    // Each event carries its own bit, so the sum shows which events were read: bits 0 to 9 give
    // 1023, which is (1 << 10) - 1.
    for (int i = 0; i < 12; ++i) queueMouseEvent(MouseSlot::X, 1 << i);
    pollMouse();
    EXPECT_EQ(mouse.moveX, (1 << 10) - 1) << "the first ten, in order";
    pollMouse();
    EXPECT_EQ(mouse.moveX, (1 << 12) - 1) << "the last two at the next poll";
}

TEST_F(MouseTest, TheSeventeenthPendingEventIsDropped) {
    // The buffer holds 16 events, so the event carrying bit 16 is dropped; the two polls read 10
    // and then 6 events, and the sum is 65535.
    for (int i = 0; i < 17; ++i) queueMouseEvent(MouseSlot::Y, 1 << i);
    pollMouse();
    pollMouse();
    EXPECT_EQ(mouse.moveY, (1 << 16) - 1);
    // Room again once the buffer has been read.
    queueMouseEvent(MouseSlot::Y, 1 << 20);
    pollMouse();
    EXPECT_EQ(mouse.moveY, (1 << 16) - 1 + (1 << 20));
}

TEST_F(MouseTest, BufferKeepsOrderAcrossPollsAndRefills) {
    // Fill, take ten, refill to sixteen: the ring must keep arrival order.
    for (int i = 0; i < 16; ++i) queueMouseEvent(MouseSlot::X, 1);
    pollMouse();
    press();
    // Trace: the first poll reads 10 of the 16 X events, leaving 6; the press makes 7 and nine
    // wheel events make 16, so the Y event is dropped. The next poll reads 6 X events, the press
    // and 3 wheel events; the last poll reads the remaining 6 wheel events.
    for (int i = 0; i < 9; ++i) queueMouseEvent(MouseSlot::Wheel, 1); // 6 + 10 = 16 pending
    queueMouseEvent(MouseSlot::Y, 5);                                 // dropped
    pollMouse();
    EXPECT_EQ(mouse.moveX, 16);
    // It stays 1, not 2, because only wheel events follow the press, and wheel events do not count
    // as movement.
    EXPECT_EQ(mouse.leftButton, 1) << "pressed after the last movement";
    EXPECT_EQ(mouse.wheel, 3);
    pollMouse();
    EXPECT_EQ(mouse.wheel, 9);
    EXPECT_EQ(mouse.moveY, 0);
    EXPECT_EQ(mouse.leftButton, 1);
}

// The game sets 2 only when an X or Y event follows a left press in the same poll. A move before
// the press, a wheel event, a release, a second press or a right press leaves 1 or 0.
TEST_F(MouseTest, GameMarksAPressFollowedByMovement) {
    struct Case {
        const char* name;
        void (*queue)();
        int afterFirstPoll;
    } cases[] = {
        {"press, then x move",
         [] {
             press();
             queueMouseEvent(MouseSlot::X, 3);
         },
         2},
        {"press, then y move",
         [] {
             press();
             queueMouseEvent(MouseSlot::Y, -1);
         },
         2},
        {"move, then press",
         [] {
             queueMouseEvent(MouseSlot::X, 3);
             press();
         },
         1},
        {"press, then wheel",
         [] {
             press();
             queueMouseEvent(MouseSlot::Wheel, 120);
         },
         1},
        {"press, then zero move",
         [] {
             // A zero X delta still counts as movement for the 1 -> 2 rule.
             press();
             queueMouseEvent(MouseSlot::X, 0);
         },
         2},
        {"press, move, release",
         [] {
             press();
             queueMouseEvent(MouseSlot::X, 3);
             release();
         },
         0},
        {"press, release",
         [] {
             press();
             release();
         },
         0},
        {"press, move, press again",
         [] {
             press();
             queueMouseEvent(MouseSlot::X, 3);
             press();
         },
         1},
        {"right press, then move",
         [] {
             queueMouseEvent(MouseSlot::Right, kButtonPressed);
             queueMouseEvent(MouseSlot::X, 1);
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.queue();
        pollMouse();
        EXPECT_EQ(mouse.leftButton, c.afterFirstPoll);
    }
}

// The press and a later move can also arrive in different polls: a button already held at 1
// becomes 2 at the next X or Y event and stays 2 until it is released.
TEST_F(MouseTest, GameTurnsAHeldPressTo2AtALaterMove) {
    queueMouseEvent(MouseSlot::X, 3);
    press();
    pollMouse();
    EXPECT_EQ(mouse.leftButton, 1);
    pollMouse();
    EXPECT_EQ(mouse.leftButton, 1) << "held still";
    queueMouseEvent(MouseSlot::Y, 1);
    pollMouse();
    EXPECT_EQ(mouse.leftButton, 2);
    queueMouseEvent(MouseSlot::X, 1);
    pollMouse();
    EXPECT_EQ(mouse.leftButton, 2);
    release();
    pollMouse();
    EXPECT_EQ(mouse.leftButton, 0);
    queueMouseEvent(MouseSlot::X, 1);
    pollMouse();
    EXPECT_EQ(mouse.leftButton, 0) << "moving with the button up";
}

// Calling initMouse again switches the variant already set by SetUp; with the editor variant,
// movement while the button is held never gives 2.
TEST_F(MouseTest, EditorKeepsTheLeftButtonAt1) {
    initMouse(MouseVariant::Editor);
    press();
    queueMouseEvent(MouseSlot::X, 3);
    queueMouseEvent(MouseSlot::Y, 3);
    pollMouse();
    EXPECT_EQ(mouse.leftButton, 1);
    EXPECT_EQ(mouse.moveX, 3);
    release();
    pollMouse();
    EXPECT_EQ(mouse.leftButton, 0);
}

TEST_F(MouseTest, EventsQueuedBeforeInitStayForTheFirstPoll) {
    press();
    queueMouseEvent(MouseSlot::X, 4);
    initMouse(MouseVariant::Editor);
    pollMouse();
    EXPECT_EQ(mouse.moveX, 4);
    EXPECT_EQ(mouse.leftButton, 1);
}

// For example, 0x100 sets bit 8 but not bit 7, so it reads as up, and -128 (0xFFFFFF80) reads as
// down.
TEST_F(MouseTest, ButtonsFollowBit7OfTheLowByte) {
    struct Case {
        MouseSlot slot;
        int32_t data;
        int left, right, middle;
    } cases[] = {
        {MouseSlot::Left, 0x80, 1, 0, 0},  {MouseSlot::Left, 0x7F, 0, 0, 0},
        {MouseSlot::Left, 0xFF, 1, 0, 0},  {MouseSlot::Left, 0x100, 0, 0, 0}, // bit 8, not bit 7
        {MouseSlot::Left, -128, 1, 0, 0},                                     // 0xFFFFFF80
        {MouseSlot::Right, 0x80, 0, 1, 0}, {MouseSlot::Middle, 0x80, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << int(c.slot) << " data " << c.data);
        SetUp();
        queueMouseEvent(c.slot, c.data);
        pollMouse();
        EXPECT_EQ(mouse.leftButton, c.left);
        EXPECT_EQ(mouse.rightButton, c.right);
        EXPECT_EQ(mouse.middleButton, c.middle);
    }
}

TEST_F(MouseTest, FourthButtonAndUnknownOffsetsChangeNothing) {
    press();
    pollMouse();
    const MouseState before = mouse;
    // The fourth button and the slot values 1, 16 and 0xFFFFFFFF are consumed without touching any
    // button, movement or wheel field.
    for (uint32_t slot : {uint32_t(MouseSlot::Button4), 1u, 16u, 0xFFFFFFFFu})
        queueMouseEvent(MouseSlot(slot), kButtonPressed);
    queueMouseEvent(MouseSlot::Button4, 0);
    pollMouse();
    EXPECT_EQ(mouse.leftButton, before.leftButton);
    EXPECT_EQ(mouse.rightButton, before.rightButton);
    EXPECT_EQ(mouse.middleButton, before.middleButton);
    EXPECT_EQ(mouse.moveX, before.moveX);
    EXPECT_EQ(mouse.moveY, before.moveY);
    EXPECT_EQ(mouse.wheel, before.wheel);
}

TEST_F(MouseTest, MovementIsAddedUntilTheConsumerClearsIt) {
    for (int i = 0; i < 3; ++i) queueMouseEvent(MouseSlot::X, 2);
    queueMouseEvent(MouseSlot::Y, -4);
    queueMouseEvent(MouseSlot::Wheel, -120);
    pollMouse();
    EXPECT_EQ(mouse.moveX, 6);
    EXPECT_EQ(mouse.moveY, -4);
    EXPECT_EQ(mouse.wheel, -120);
    queueMouseEvent(MouseSlot::X, 2);
    pollMouse();
    EXPECT_EQ(mouse.moveX, 8);
    mouse.moveX = 0; // the consumer takes it
    queueMouseEvent(MouseSlot::X, -1);
    pollMouse();
    EXPECT_EQ(mouse.moveX, -1);
}

// Sums wrap modulo 2^32: INT32_MAX + INT32_MAX gives -2, INT32_MAX + 1 gives INT32_MIN, and
// INT32_MIN - 1 gives INT32_MAX.
TEST_F(MouseTest, SumsWrapAroundAt32Bits) {
    mouse.moveX = INT32_MAX;
    mouse.moveY = INT32_MIN;
    mouse.wheel = INT32_MAX;
    queueMouseEvent(MouseSlot::X, 1);
    queueMouseEvent(MouseSlot::Y, -1);
    queueMouseEvent(MouseSlot::Wheel, INT32_MAX);
    pollMouse();
    EXPECT_EQ(mouse.moveX, INT32_MIN);
    EXPECT_EQ(mouse.moveY, INT32_MAX);
    EXPECT_EQ(mouse.wheel, -2);
}

// The second X event is still pending when the reset runs, so a moveX of 0 after the poll shows
// that the reset drops pending events as well as restoring the start values.
TEST_F(MouseTest, ResetEmptiesTheBufferAndRestoresTheStart) {
    press();
    queueMouseEvent(MouseSlot::X, 9);
    pollMouse();
    queueMouseEvent(MouseSlot::X, 9);
    resetMouseDevice();
    pollMouse();
    EXPECT_EQ(mouse.moveX, 0);
    EXPECT_EQ(mouse.leftButton, 0);
    EXPECT_EQ(mouse.mouseX, 200);
}

} // namespace
