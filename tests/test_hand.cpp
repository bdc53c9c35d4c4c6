// The hand: its step from the mouse counts, the clamp, grabbing, dragging,
// pulling, sweeping, losing the grip, and the cursor sprites.
#include <climits>

#include <gtest/gtest.h>

#include "fight_fixture.h"
#include "hand.h"

namespace {

// With the soul at (200, 100) the right arm spans (215..235, 120..150) and
// the right hand (215..235, 150..160); the torso (235..265, 120..160) and
// the hips (235..265, 160..175).
class HandTest : public ::testing::Test {
protected:
    // Each test starts from a reset world, with the figure laid out as the class comment gives.
    void SetUp() override {
        resetWorld();
        setUpFigure(game);
    }
    // Only the position is set; the move counts and buttons keep whatever the test put there.
    void placeHand(int x, int y) {
        mouse.mouseX = static_cast<int16_t>(x);
        mouse.mouseY = static_cast<int16_t>(y);
    }
    // Links the hand to the part and sets its hold to 1, which together make a grip.
    void hold(int index) {
        game.handRecord.parent = linkTo(index);
        game.body.parts[index].hold = 1;
    }
    // A grab that failed to let the old part go would show here as 2.
    int heldCount() const {
        int count = 0;
        for (const BodyPart& part : game.body.parts)
            if (part.hold == 1) ++count;
        return count;
    }
    GameState game;
};

// The step is count * 3 / 2, truncated toward zero: 3 gives 4, -3 gives -4, 1 gives 1 and 7 gives
// 10. The y count is the negated x count, so both signs are tried on both axes in one case.
TEST_F(HandTest, ButtonUpMovesTheHandByOneAndAHalfTruncated) {
    const int kMoves[][2] = {{3, 4}, {-3, -4}, {1, 1}, {-1, -1}, {0, 0}, {7, 10}};
    for (const auto& m : kMoves) {
        SCOPED_TRACE(m[0]);
        placeHand(300, 300);
        mouse.moveX = m[0];
        mouse.moveY = -m[0];
        mouse.wheel = 5;
        controlHand(game, mouse);
        EXPECT_EQ(mouse.mouseX, 300 + m[1]);
        EXPECT_EQ(mouse.mouseY, 300 - m[1]);
        EXPECT_EQ(mouse.moveX, 0);
        EXPECT_EQ(mouse.moveY, 0);
        EXPECT_EQ(mouse.wheel, 0);
    }
}

// The clamp is inclusive of 640 and 480. For example, 630 + 15 = 645 becomes 640, 5 - 15 becomes
// 0, 470 + 15 becomes 480, and 3 - 6 = -3 becomes 0.
TEST_F(HandTest, HandIsKeptOnTheScreenWith640And480Allowed) {
    struct {
        int startX, startY, moveX, moveY, endX, endY;
    } cases[] = {
        {630, 300, 10, 0, 640, 300}, {640, 480, 0, 0, 640, 480}, {5, 300, -10, 0, 0, 300},
        {300, 470, 0, 10, 300, 480}, {300, 3, 0, -4, 300, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.startX << "," << c.startY);
        placeHand(c.startX, c.startY);
        mouse.moveX = c.moveX;
        mouse.moveY = c.moveY;
        controlHand(game, mouse);
        EXPECT_EQ(mouse.mouseX, c.endX);
        EXPECT_EQ(mouse.mouseY, c.endY);
    }
    // A runaway count saturates, wraps as a 16-bit position and is clamped.
    mouse.moveX = INT32_MAX;
    mouse.moveY = INT32_MIN;
    controlHand(game, mouse);
    EXPECT_GE(mouse.mouseX, 0);
    EXPECT_LE(mouse.mouseX, 640);
    EXPECT_GE(mouse.mouseY, 0);
    EXPECT_LE(mouse.mouseY, 480);
}

// (225, 150) lies in both the right arm, which ends at row 150, and the right hand, which starts
// there. The higher index, the right hand, is taken. The hand does not move on the press frame.
TEST_F(HandTest, PressGrabsTheHighestIndexUnderTheHandAndKeepsTheMoves) {
    placeHand(225, 150); // on the border of the right arm and the right hand
    mouse.leftButton = 1;
    mouse.moveX = 3;
    controlHand(game, mouse);
    EXPECT_EQ(grabbedPart(game), Body::rightHand);
    EXPECT_EQ(game.body.parts[Body::rightHand].hold, 1);
    EXPECT_EQ(heldCount(), 1);
    EXPECT_EQ(mouse.mouseX, 225);
    EXPECT_EQ(mouse.moveX, 3) << "moves carry over to the next frame";
}

// Grabbing the right hand clears the arm's hold. A press over nothing sets grabbedPart to -1 and
// leaves no part held.
TEST_F(HandTest, PressElsewhereLetsTheOldPartGo) {
    hold(Body::rightArm);
    placeHand(225, 150);
    mouse.leftButton = 1;
    controlHand(game, mouse);
    EXPECT_EQ(grabbedPart(game), Body::rightHand);
    EXPECT_EQ(game.body.parts[Body::rightArm].hold, 0);

    placeHand(50, 50); // over nothing
    controlHand(game, mouse);
    EXPECT_EQ(grabbedPart(game), -1);
    EXPECT_EQ(heldCount(), 0);
}

// With the button held (2) and the arm gripped, only counts of 0 or 1 on each axis cost nothing
// and are kept. Any other count takes 1 from the arm's life, 4 to 3, and clears both counts, and
// the hand stays put.
TEST_F(HandTest, PullCostsLifeForAnyMoveButASingleCountRightOrDown) {
    struct {
        int moveX, moveY;
        bool costs;
    } cases[] = {
        {0, 0, false}, {1, 0, false}, {0, 1, false}, {1, 1, false}, {2, 0, true},
        {-1, 0, true}, {0, -1, true}, {0, 2, true},  {1, -1, true}, {-5, 9, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.moveX << "," << c.moveY);
        setUpFigure(game);
        hold(Body::rightArm);
        placeHand(225, 130);
        mouse.leftButton = 2;
        mouse.moveX = c.moveX;
        mouse.moveY = c.moveY;
        controlHand(game, mouse);
        EXPECT_EQ(game.body.parts[Body::rightArm].life, c.costs ? 3.0f : 4.0f);
        EXPECT_EQ(mouse.moveX, c.costs ? 0 : c.moveX);
        EXPECT_EQ(mouse.moveY, c.costs ? 0 : c.moveY);
        EXPECT_EQ(mouse.mouseX, 225) << "the hand stays while pulling";
        EXPECT_EQ(mouse.mouseY, 130);
        EXPECT_EQ(grabbedPart(game), Body::rightArm);
    }
}

// The kept 1 plus the new 2 makes 3 counts. With the soul moved 100 pixels right, the arm is no
// longer under the hand, so the grip is lost and the arm loses no life. The 3 counts then move the
// hand 3*3/2 = 4 pixels, from 225 to 229.
TEST_F(HandTest, SlowPullAddsUpAndIsSweptOnceTheGripIsLost) {
    hold(Body::rightArm);
    placeHand(225, 130);
    mouse.leftButton = 2;
    mouse.moveX = 1;
    controlHand(game, mouse);
    EXPECT_EQ(mouse.moveX, 1);

    // The figure runs away from under the hand; two more counts arrive.
    game.body.parts[Body::soul].x += 100.0f;
    mouse.moveX += 2;
    controlHand(game, mouse);
    EXPECT_EQ(grabbedPart(game), -1);
    EXPECT_EQ(game.body.parts[Body::rightArm].hold, 0);
    EXPECT_EQ(game.body.parts[Body::rightArm].life, 4.0f);
    EXPECT_EQ(mouse.mouseX, 229) << "the kept 3 counts move the hand 4 pixels";
    EXPECT_EQ(mouse.moveX, 0);
}

// The counts 4 and -3 give steps of 6 and -4 (-4.5 truncated). The part moves with the hand, 215
// to 221 and 150 to 146, and takes 0.3 of the step as velocity: 1.8 and -1.2. Releasing keeps that
// velocity.
TEST_F(HandTest, DraggedPartFliesOnWithThreeTenthsOfTheLastStep) {
    BodyPart& part = game.body.parts[Body::rightHand];
    part = freePart(215, 150, 20, 10);
    hold(Body::rightHand);
    placeHand(225, 155);
    mouse.leftButton = 2;
    mouse.moveX = 4;  // step 6
    mouse.moveY = -3; // step -4
    controlHand(game, mouse);
    EXPECT_EQ(part.x, 221.0f);
    EXPECT_EQ(part.y, 146.0f);
    EXPECT_EQ(mouse.mouseX, 231);
    EXPECT_EQ(mouse.mouseY, 151);
    EXPECT_FLOAT_EQ(part.vx, 1.8f);
    EXPECT_FLOAT_EQ(part.vy, -1.2f);
    EXPECT_EQ(mouse.moveX, 0);

    mouse.leftButton = 0;
    controlHand(game, mouse);
    EXPECT_EQ(grabbedPart(game), -1);
    EXPECT_EQ(part.hold, 0);
    EXPECT_FLOAT_EQ(part.vx, 1.8f);

    // A last step of (0, 0) leaves it at rest.
    hold(Body::rightHand);
    mouse.leftButton = 2;
    controlHand(game, mouse);
    EXPECT_EQ(part.vx, 0.0f);
    EXPECT_EQ(part.vy, 0.0f);
}

// With the button held and nothing gripped, a step of 10 takes the hand to 210, inside the loose
// part (205..225). The part gets half the step as velocity: vx 5, vy 0. A step of 10 down from row
// 150 reaches 160, the border of torso and hips, and each loses 1 while the arm keeps 4. In the
// last case 635 + 10 = 645 lies in the part (638..658) before the clamp to 640. The y count of -1
// gives a step of -1, so vy is -0.5.
TEST_F(HandTest, SweepKnocksLoosePartsAndHurtsAttachedOnes) {
    BodyPart& loose = game.body.parts[Body::leftFoot];
    loose = freePart(205, 290, 20, 20);
    placeHand(200, 300);
    mouse.leftButton = 2;
    mouse.moveX = 7; // step 10, onto the loose part
    controlHand(game, mouse);
    EXPECT_EQ(mouse.mouseX, 210);
    EXPECT_EQ(loose.vx, 5.0f);
    EXPECT_EQ(loose.vy, 0.0f);

    // Down onto the border of torso and hips: both lose 1.0 per frame.
    placeHand(240, 150);
    mouse.moveY = 7;
    controlHand(game, mouse);
    EXPECT_EQ(game.body.parts[Body::torso].life, 3.0f);
    EXPECT_EQ(game.body.parts[Body::hips].life, 3.0f);
    EXPECT_EQ(game.body.parts[Body::rightArm].life, 4.0f);

    // The hit test sees the hand before it is clamped to the screen.
    loose = freePart(638, 290, 20, 20);
    placeHand(635, 300);
    mouse.moveX = 7;
    mouse.moveY = -1;
    controlHand(game, mouse);
    EXPECT_EQ(mouse.mouseX, 640);
    EXPECT_EQ(loose.vx, 5.0f);
    EXPECT_EQ(loose.vy, -0.5f);
}

// Paints the open and closed sprites as 25x25 squares at (0,200) and (25,200) on the effects
// surface. The holding sprite gets a single pixel at (60,210) and is otherwise 0.
class HandCursorTest : public HandTest {
protected:
    static constexpr uint16_t kOpen = 0x1111, kClosed = 0x2222, kHolding = 0x3333;
    void SetUp() override {
        HandTest::SetUp();
        fillRect(effectsSurface, 0, 200, 25, 25, kOpen);
        fillRect(effectsSurface, 25, 200, 25, 25, kClosed);
        effectsSurface.at(60, 210) = kHolding; // one pixel; the rest is see-through
    }
};

// The sprite's top-left sits on the hand, covering (100..124, 100..124), which is 625 pixels. With
// the button held and the torso gripped, the holding sprite's one pixel lands at (110,110). Where
// that sprite is 0, the earlier pixels remain, so the count stays 625.
TEST_F(HandCursorTest, ShowsTheButtonAndTheGrip) {
    placeHand(100, 100);
    drawHandCursor(game, mouse);
    EXPECT_EQ(backBuffer.at(100, 100), kOpen);
    EXPECT_EQ(backBuffer.at(124, 124), kOpen);
    EXPECT_EQ(countNonZero(backBuffer), 625);

    mouse.leftButton = 1;
    drawHandCursor(game, mouse);
    EXPECT_EQ(backBuffer.at(110, 110), kClosed);

    mouse.leftButton = 2;
    hold(Body::torso);
    drawHandCursor(game, mouse);
    EXPECT_EQ(backBuffer.at(110, 110), kHolding);
    EXPECT_EQ(backBuffer.at(111, 110), kClosed);
    EXPECT_EQ(countNonZero(backBuffer), 625);
}

// At (630,470) only the 10x10 corner, 100 pixels, falls inside the 640x480 buffer; at (640,480)
// nothing does.
TEST_F(HandCursorTest, IsClippedAtTheScreenEdge) {
    placeHand(630, 470);
    drawHandCursor(game, mouse);
    EXPECT_EQ(countNonZero(backBuffer), 100);
    clearSurface(backBuffer);
    placeHand(640, 480);
    drawHandCursor(game, mouse);
    EXPECT_EQ(countNonZero(backBuffer), 0);
}

} // namespace
