// The body model: linking (skeleton, offsets, the soul's start), resolving
// through ancestors, hit testing, the editor's reset.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "model/body.h"

namespace {

// Sheet rectangles of a small figure, {srcX, srcY, width, height} for parts
// 0..11, with fractions so that float offsets are exercised.
const float kFigure[kPartCount][4] = {
    {0, 0, 0, 0},         // soul
    {40.5f, 0, 20, 20},   // head
    {35, 20, 30, 40.25f}, // torso
    {36, 60, 28, 15},     // hips
    {65, 22, 10, 30},     // rightArm
    {66, 52, 8, 8},       // rightHand
    {24, 22, 11, 30},     // leftArm
    {25, 52, 8, 8},       // leftHand
    {38, 75, 10, 35},     // rightLeg
    {37, 110, 12, 10.5f}, // rightFoot
    {52, 75, 10, 35},     // leftLeg
    {51, 110, 12, 10},    // leftFoot
};

// memset also zeroes any padding, so later whole-record memcmp comparisons are meaningful. Each
// part gets distinct life and velocity values, so a test can tell whether linking kept or changed
// them. hold is 1 only for part 5, the right hand.
Body figureBody() {
    Body body;
    std::memset(&body, 0, sizeof body);
    for (int i = 0; i < kPartCount; ++i) {
        BodyPart& p = body.parts[i];
        p.srcX = kFigure[i][0];
        p.srcY = kFigure[i][1];
        p.width = kFigure[i][2];
        p.height = kFigure[i][3];
        p.life = 1.5f + i;
        p.vx = 0.25f * i;
        p.vy = -0.5f * i;
        p.hold = i == 5 ? 1 : 0;
    }
    return body;
}

// 44 bytes is eleven 4-byte fields. The offsets pin the field order that the test name ties to the
// file's layout.
TEST(Body, RecordIsElevenFourByteFieldsInFileOrder) {
    static_assert(sizeof(BodyPart) == 44, "");
    EXPECT_EQ(offsetof(BodyPart, life), 0u);
    EXPECT_EQ(offsetof(BodyPart, vy), 16u);
    EXPECT_EQ(offsetof(BodyPart, parent), 20u);
    EXPECT_EQ(offsetof(BodyPart, srcX), 24u);
    EXPECT_EQ(offsetof(BodyPart, hold), 40u);
}

TEST(Body, LinkBuildsTheSkeleton) {
    Body body = figureBody();
    // The soul is given a parent beforehand so that the expected −1 shows linkBody clearing it.
    body.parts[Body::soul].parent = linkTo(Body::head); // garbage in the soul's record
    linkBody(body);
    // Each hand hangs from its arm, each foot from its leg, the arms from the torso, the legs from
    // the hips, the hips and head from torso and soul in turn, and the soul from nothing. The same
    // table must equal kSkeleton.
    const int expected[kPartCount] = {-1,          Body::soul,     Body::head,  Body::torso,
                                      Body::torso, Body::rightArm, Body::torso, Body::leftArm,
                                      Body::hips,  Body::rightLeg, Body::hips,  Body::leftLeg};
    for (int i = 0; i < kPartCount; ++i) {
        EXPECT_EQ(parentIndex(body.parts[i]), expected[i]) << "part " << i;
        EXPECT_EQ(kSkeleton[i], expected[i]) << "part " << i;
    }
    EXPECT_FALSE(hasParent(body.parts[Body::soul]));
}

TEST(Body, LinkedPartsResolveToSoulPlusSheetOrigin) {
    Body body = figureBody();
    linkBody(body);
    body.parts[Body::soul].x = 123.25f; // the figure has moved since
    body.parts[Body::soul].y = 7.5f;
    // A linked part resolves to the soul's position plus its own sheet origin wherever the soul
    // has moved, because each offset is the part's sheet origin minus its parent's.
    for (int i = 1; i < kPartCount; ++i) {
        const BodyPart r = resolvePart(body, body.parts[i]);
        EXPECT_FLOAT_EQ(r.x, 123.25f + kFigure[i][0]) << "part " << i;
        EXPECT_FLOAT_EQ(r.y, 7.5f + kFigure[i][1]) << "part " << i;
        EXPECT_EQ(r.width, kFigure[i][2]) << "resolving keeps the rectangle";
    }
    // The Body itself keeps its offsets.
    EXPECT_FLOAT_EQ(body.parts[Body::leftFoot].x, 51.0f - 52.0f);
    EXPECT_FLOAT_EQ(body.parts[Body::torso].y, 20.0f);
}

TEST(Body, LinkPutsTheSoulOnTheFloorAndKeepsTheRest) {
    Body body = figureBody();
    body.parts[Body::soul].life = 9;
    body.parts[Body::soul].vx = 3;
    body.parts[Body::soul].srcX = 17;
    linkBody(body);
    const BodyPart& s = body.parts[Body::soul];
    // The soul's x is the left arm's width, 11. Its y puts the right foot's lower edge on row 480:
    // 480 − (110 + 10.5) = 359.5.
    EXPECT_EQ(s.x, 11.0f) << "the left arm's width";
    EXPECT_EQ(s.y, 480.0f - (110.0f + 10.5f)) << "the right foot's lower edge on row 480";
    EXPECT_EQ(s.hold, kSoulHold);
    // Every other field of the soul's record is zeroed, even values set before linking.
    EXPECT_EQ(s.life, 0.0f);
    EXPECT_EQ(s.vx, 0.0f);
    EXPECT_EQ(s.srcX, 0.0f);
    EXPECT_EQ(s.width, 0.0f);
    const Body before = figureBody();
    // Parts other than the soul keep life, velocity, hold and sheet position through linking.
    for (int i = 1; i < kPartCount; ++i) {
        EXPECT_EQ(body.parts[i].life, before.parts[i].life) << "part " << i;
        EXPECT_EQ(body.parts[i].vx, before.parts[i].vx) << "part " << i;
        EXPECT_EQ(body.parts[i].vy, before.parts[i].vy) << "part " << i;
        EXPECT_EQ(body.parts[i].hold, before.parts[i].hold) << "part " << i;
        EXPECT_EQ(body.parts[i].srcY, before.parts[i].srcY) << "part " << i;
    }
}

TEST(Body, SoulStartEdgeCases) {
    struct Case {
        const char* name;
        float leftArmWidth, footSrcY, footHeight;
        float soulX, soulY;
    } cases[] = {
        {"empty left arm, foot ends at row 480", 0, 440, 40, 0, 0},
        {"all zero body", 0, 0, 0, 0, 480},
        {"foot below the screen", 12.5f, 470, 30, 12.5f, -20},
    };
    // Traces: 480 − (440 + 40) = 0; an all-zero body gives 480 − 0 = 480; a foot reaching row 500
    // gives −20. The soul's x is always the arm's width alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Body body{};
        body.parts[Body::leftArm].width = c.leftArmWidth;
        body.parts[Body::leftArm].srcX = 300; // the arm's position plays no part
        body.parts[Body::rightFoot].srcY = c.footSrcY;
        body.parts[Body::rightFoot].height = c.footHeight;
        linkBody(body);
        EXPECT_EQ(body.parts[Body::soul].x, c.soulX);
        EXPECT_EQ(body.parts[Body::soul].y, c.soulY);
    }
}

TEST(Body, LinkForEditAlsoGivesFreshLife) {
    Body body = figureBody();
    linkBodyForEdit(body);
    Body linked = figureBody();
    linkBody(linked);
    // The edit link sets every part's life to 4 and leaves the soul's at 0.
    EXPECT_EQ(body.parts[Body::soul].life, 0.0f);
    for (int i = 1; i < kPartCount; ++i) {
        EXPECT_EQ(body.parts[i].life, 4.0f) << "part " << i;
        // With life restored from the plain link, the two bodies must match byte for byte, so life
        // is the only difference.
        body.parts[i].life = linked.parts[i].life;
    }
    EXPECT_EQ(std::memcmp(&body, &linked, sizeof body), 0) << "otherwise the same as linkBody";
}

TEST(Body, RelinkingReattachesFreePartsAndKeepsLife) {
    Body body = figureBody();
    linkBody(body);
    // The right arm comes off, taking its hand along, and is flung away.
    BodyPart& arm = body.parts[Body::rightArm];
    // The arm's current absolute position, from which the 200, 50 throw is measured.
    const BodyPart absolute = resolvePart(body, arm);
    arm.x = absolute.x + 200;
    arm.y = absolute.y + 50;
    arm.parent = kNoParent;
    arm.life = -0.5f;
    body.parts[Body::leftFoot].parent = kNoParent;
    body.parts[Body::leftFoot].x = 600;

    // Relinking reattaches free parts and rewrites their offsets, which discards the throw. Life
    // is not rewritten, so the arm keeps −0.5.
    linkBody(body);
    EXPECT_EQ(parentIndex(arm), Body::torso);
    EXPECT_EQ(parentIndex(body.parts[Body::leftFoot]), Body::leftLeg);
    EXPECT_EQ(arm.life, -0.5f);
    for (int i = 1; i < kPartCount; ++i) {
        const BodyPart r = resolvePart(body, body.parts[i]);
        EXPECT_FLOAT_EQ(r.x, body.parts[Body::soul].x + kFigure[i][0]) << "part " << i;
        EXPECT_FLOAT_EQ(r.y, body.parts[Body::soul].y + kFigure[i][1]) << "part " << i;
    }
}

TEST(Body, ResolveStopsAtAPartThatCameOff) {
    Body body = figureBody();
    linkBody(body);
    body.parts[Body::soul].x = 1000; // must not reach the hand once the arm is off
    BodyPart& arm = body.parts[Body::rightArm];
    arm.parent = kNoParent;
    arm.x = 300;
    arm.y = 200;
    // The hand resolves through the free arm only: arm at (300, 200) plus the hand's offset (66 −
    // 65, 52 − 22) = (1, 30). The soul's 1000 is never added.
    const BodyPart hand = resolvePart(body, body.parts[Body::rightHand]);
    EXPECT_FLOAT_EQ(hand.x, 300 + (66.0f - 65.0f));
    EXPECT_FLOAT_EQ(hand.y, 200 + (52.0f - 22.0f));
    // A free part resolves to itself.
    const BodyPart self = resolvePart(body, arm);
    EXPECT_EQ(self.x, 300.0f);
    EXPECT_EQ(self.y, 200.0f);
}

TEST(Body, ResolveOfALinkCycleStopsAfter201Ancestors) {
    Body body{};
    body.parts[Body::head].parent = linkTo(Body::torso);
    body.parts[Body::torso].parent = linkTo(Body::head);
    body.parts[Body::head].x = 1;
    body.parts[Body::torso].x = 1;
    body.parts[Body::head].y = 2;
    body.parts[Body::torso].y = 2;
    // Resolving follows at most 201 ancestor links. In the two-part loop each link adds 1 to x and
    // 2 to y: x = 1 + 201 = 202, y = 2 + 402 = 404.
    const BodyPart r = resolvePart(body, body.parts[Body::head]); // returns at all
    EXPECT_EQ(r.x, 1.0f + 201.0f);
    EXPECT_EQ(r.y, 2.0f + 2 * 201.0f);
    // A part pointing at itself likewise.
    Body self{};
    self.parts[Body::hips].parent = linkTo(Body::hips);
    self.parts[Body::hips].x = 0.5f;
    // A self loop gives 0.5 + 201 × 0.5 = 101.
    EXPECT_EQ(resolvePart(self, self.parts[Body::hips]).x, 0.5f + 0.5f * 201);
}

TEST(Body, HitTestIncludesTheBorder) {
    Body body{};
    BodyPart& part = body.parts[Body::head];
    part.x = 100;
    part.y = 50;
    part.width = 20;
    part.height = 10;
    struct Case {
        int16_t x, y;
        int hit;
    } cases[] = {
        {100, 50, 1}, {120, 60, 1}, {110, 55, 1}, {120, 50, 1}, {100, 60, 1},
        {99, 55, 0},  {121, 55, 0}, {110, 49, 0}, {110, 61, 0}, {121, 61, 0},
    };
    // Hits are inclusive on all four edges: x from 100 to 120 and y from 50 to 60. One pixel past
    // any edge misses. The result is 1 or 0.
    for (const Case& c : cases)
        EXPECT_EQ(hitTestPart(body, part, c.x, c.y), c.hit) << "at " << c.x << ", " << c.y;
}

TEST(Body, HitTestUsesTheResolvedPosition) {
    Body body = figureBody();
    linkBody(body);
    body.parts[Body::soul].x = 200;
    body.parts[Body::soul].y = 100;
    const BodyPart& hand = body.parts[Body::leftHand]; // sheet (25, 52), 8 x 8
    // The hand's sheet origin (25, 52) plus the soul's (200, 100) gives (225, 152). The far corner
    // (233, 160) still hits; 234 misses.
    EXPECT_EQ(hitTestPart(body, hand, 225, 152), 1);
    EXPECT_EQ(hitTestPart(body, hand, 233, 160), 1);
    EXPECT_EQ(hitTestPart(body, hand, 234, 160), 0);
    EXPECT_EQ(hitTestPart(body, hand, 25, 52), 0) << "not the unresolved offsets";
}

TEST(Body, EmptyRectangleHitsOnlyAtItsCorner) {
    Body body{};
    BodyPart& part = body.parts[Body::hips];
    part.x = 30.0f;
    part.y = 40.0f;
    // With zero width and height the inclusive test leaves only the corner point itself.
    EXPECT_EQ(hitTestPart(body, part, 30, 40), 1);
    EXPECT_EQ(hitTestPart(body, part, 31, 40), 0);
    EXPECT_EQ(hitTestPart(body, part, 30, 41), 0);
    EXPECT_EQ(hitTestPart(body, part, 29, 39), 0);
}

TEST(Body, ClearAndMove) {
    BodyPart record = figureBody().parts[Body::torso];
    record.parent = linkTo(Body::head);
    // The torso record starts with x and y at 0, so the values read back equal the arguments.
    movePart(record, 1.5f, -2.25f);
    EXPECT_EQ(record.x, 1.5f);
    EXPECT_EQ(record.y, -2.25f);
    EXPECT_EQ(record.srcX, 35.0f) << "moving touches only x and y";
    // Clearing zeroes all 44 bytes, the parent link included.
    clearRecord(record);
    const BodyPart zero{};
    EXPECT_EQ(std::memcmp(&record, &zero, sizeof record), 0);
    EXPECT_FALSE(hasParent(record));
}

TEST(Body, ResetKeepsPositionsAndLinks) {
    Body body = figureBody();
    linkBody(body);
    body.parts[Body::soul].x = 77;
    // The 5 is there to show the reset putting kSoulHold back on the soul.
    body.parts[Body::soul].hold = 5;
    body.parts[Body::leftLeg].parent = kNoParent; // came off
    const Body before = body;
    resetBody(body);
    for (int i = 0; i < kPartCount; ++i) {
        SCOPED_TRACE(testing::Message() << "part " << i);
        const BodyPart& p = body.parts[i];
        EXPECT_EQ(p.x, before.parts[i].x);
        EXPECT_EQ(p.y, before.parts[i].y);
        EXPECT_EQ(p.parent, before.parts[i].parent);
        // A reset gives every part life 4, zero velocity and an empty rectangle at the sheet
        // origin. hold becomes kSoulHold for the soul and 0 elsewhere, clearing the right hand's
        // 1.
        EXPECT_EQ(p.life, 4.0f);
        EXPECT_EQ(p.vx, 0.0f);
        EXPECT_EQ(p.vy, 0.0f);
        EXPECT_EQ(p.srcX, 0.0f);
        EXPECT_EQ(p.srcY, 0.0f);
        EXPECT_EQ(p.width, 0.0f);
        EXPECT_EQ(p.height, 0.0f);
        EXPECT_EQ(p.hold, i == Body::soul ? kSoulHold : 0);
    }
}

} // namespace
