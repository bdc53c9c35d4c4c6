// The pointer, the rectangle set with the two mouse buttons, the outlines on
// the sheet view, the assembled preview and the hand cursor.
#include <cstdint>

#include <gtest/gtest.h>

#include "editor_state.h"
#include "mouse.h"
#include "part_edit.h"
#include "pixels/surface.h"
#include "video.h"

namespace {

// The two colours drawSheetOutline writes: kBlue for an ordinary outline and kWhite when the
// outline is highlighted, as the SheetOutline tests check.
constexpr uint16_t kBlue = 0x00FF;
constexpr uint16_t kWhite = 0xFFFF;

// Each test starts from a default EditorState. The global `mouse` carries the pointer, counts and
// buttons from one frame to the next, so a test's frames build on each other.
class PartEdit : public ::testing::Test {
protected:
    // The mouse is reset both before and after each test, so a pointer or counts left by one test
    // never reach the next. EditorCursor inherits this too.
    void SetUp() override { resetMouseDevice(); }
    void TearDown() override { resetMouseDevice(); }

    // One frame's edit after the mouse moved by (dx, dy) with the buttons as given.
    void frame(int32_t dx, int32_t dy, int32_t left, int32_t right) {
        // Counts add onto whatever is pending. editPartRect consumes them, as the first test
        // checks by expecting moveX and moveY back at 0.
        mouse.moveX += dx;
        mouse.moveY += dy;
        mouse.leftButton = left;
        mouse.rightButton = right;
        // The buttons are set before the call, so one frame both moves the pointer and applies
        // that frame's button action at the new position.
        editPartRect(editor, mouse);
    }
    // Returns a reference into editor.body, so it shows the edits of any later frame.
    const BodyPart& part(int i) const { return editor.body.parts[i]; }

    EditorState editor;
};

TEST_F(PartEdit, PointerFollowsTheCountsAndStaysOnTheScreen) {
    struct Case {
        int16_t x, y;
        int32_t dx, dy;
        int16_t xAfter, yAfter;
    };
    // Worked cases: 600+100 is clamped to 640 and 450+100 to 480. 65536+5 adds only 5 under 16-bit
    // arithmetic. 200+32767 is 32967, which wraps to a negative int16 and is then held at 0.
    const Case cases[] = {
        {200, 200, 10, -5, 210, 195},
        {600, 450, 100, 100, 640, 480}, // both far ends are included
        {10, 10, -50, -50, 0, 0},
        {640, 480, 0, 0, 640, 480},
        {200, 200, 65536 + 5, -65536, 205, 200}, // 16-bit arithmetic
        {200, 200, 32767, 0, 0, 200},            // wraps negative, then held at 0
    };
    // Each case sets the pointer itself, so the cases do not depend on one another's end
    // positions.
    for (const Case& c : cases) {
        mouse.mouseX = c.x;
        mouse.mouseY = c.y;
        frame(c.dx, c.dy, 0, 0);
        EXPECT_EQ(mouse.mouseX, c.xAfter) << c.x << "+" << c.dx;
        EXPECT_EQ(mouse.mouseY, c.yAfter) << c.y << "+" << c.dy;
        EXPECT_EQ(mouse.moveX, 0);
        EXPECT_EQ(mouse.moveY, 0);
    }
}

// Rows 3 to 13 of the menu edit part row-2, so row 3 is the head. The reset pointer is at (200,
// 200). The third frame moves it to (160, 120), and the right button sets the size from the placed
// origin: 160-100 = 60 and 120-50 = 70.
TEST_F(PartEdit, LeftButtonPlacesAndRightButtonSizes) {
    editor.menuSelection = 3; // head
    frame(-100, -150, 1, 0);  // pointer at (100, 50)
    frame(0, 0, 0, 0);
    frame(60, 70, 0, 1); // (160, 120)
    EXPECT_EQ(part(Body::head).srcX, 100.0f);
    EXPECT_EQ(part(Body::head).srcY, 50.0f);
    EXPECT_EQ(part(Body::head).width, 60.0f);
    EXPECT_EQ(part(Body::head).height, 70.0f);

    // Holding the left button drags the rectangle; its size stays.
    frame(5, -3, 1, 0);
    // The pointer moves to (165, 117). The left button puts the origin at the pointer itself, not
    // at the old origin plus the movement. The size is not touched.
    EXPECT_EQ(part(Body::head).srcX, 165.0f);
    EXPECT_EQ(part(Body::head).srcY, 117.0f);
    EXPECT_EQ(part(Body::head).width, 60.0f);
    EXPECT_EQ(part(Body::head).height, 70.0f);
}

// The size is recomputed from the origin each frame, not added up. (140, 200) gives -60 and 0.
// Then (170, 110) gives 170-200 = -30 and 110-200 = -90.
TEST_F(PartEdit, RightButtonLeftOfOrAboveTheOriginGivesNegativeSizes) {
    editor.menuSelection = 13; // leftFoot
    frame(0, 0, 1, 0);         // origin (200, 200)
    frame(-60, 0, 0, 1);
    EXPECT_EQ(part(Body::leftFoot).width, -60.0f);
    EXPECT_EQ(part(Body::leftFoot).height, 0.0f);
    frame(30, -90, 0, 1); // the right button drags the far corner
    EXPECT_EQ(part(Body::leftFoot).width, -30.0f);
    EXPECT_EQ(part(Body::leftFoot).height, -90.0f);
}

// With both buttons down the pointer is at (180, 210). The result is as if the origin is placed
// there first and the size is then taken from that same point, giving 0 by 0. The earlier 40 by 30
// is discarded.
TEST_F(PartEdit, BothButtonsGiveAnEmptyRectangleAtThePointer) {
    editor.menuSelection = 6; // rightArm
    editor.body.parts[Body::rightArm].width = 40.0f;
    editor.body.parts[Body::rightArm].height = 30.0f;
    frame(-20, 10, 1, 1);
    EXPECT_EQ(part(Body::rightArm).srcX, 180.0f);
    EXPECT_EQ(part(Body::rightArm).srcY, 210.0f);
    EXPECT_EQ(part(Body::rightArm).width, 0.0f);
    EXPECT_EQ(part(Body::rightArm).height, 0.0f);
}

// Rows 0, 1, 2 and 14 change no part even with both buttons down. Row r from 3 to 13 changes only
// part r-2.
TEST_F(PartEdit, OnlyThePartRowsEdit) {
    for (int32_t row : {0, 1, 2, 14}) {
        // A fresh editor for each row, so parts written under one row do not show up under the
        // next.
        editor = EditorState{};
        editor.menuSelection = row;
        frame(-50, -50, 1, 1);
        for (int i = 0; i < kPartCount; ++i) {
            EXPECT_EQ(part(i).srcX, 0.0f) << "row " << row;
            EXPECT_EQ(part(i).width, 0.0f) << "row " << row;
        }
        // The pointer moved by -50 in this row, and the next row must start from the reset pointer
        // again.
        resetMouseDevice();
    }
    for (int32_t row = 3; row <= 13; ++row) {
        editor = EditorState{};
        editor.menuSelection = row;
        frame(0, 0, 1, 0);
        // With no movement the pointer stays at the reset x of 200, so only part row-2 gets srcX
        // 200.
        for (int i = 0; i < kPartCount; ++i)
            EXPECT_EQ(part(i).srcX, i == row - 2 ? 200.0f : 0.0f) << "row " << row << " part " << i;
    }
}

// The outline of one rectangle on a cleared backBuffer.
class SheetOutline : public ::testing::Test {
protected:
    // Cleared first, so painted() counts only the pixels of this test's outline.
    void SetUp() override { clearSurface(backBuffer); }
    void outline(float x, float y, float w, float h, int highlighted) {
        BodyPart p{};
        p.srcX = x;
        p.srcY = y;
        p.width = w;
        p.height = h;
        drawSheetOutline(p, highlighted);
    }
    int painted() const {
        int n = 0;
        for (uint16_t v : backBuffer.pixels) n += v != 0;
        return n;
    }
};

TEST_F(SheetOutline, FourEdgesTruncatedWithTheFarCornerOpen) {
    // Truncation is applied to each far edge's sum, not to the size. The bottom is at
    // int(20.2+40.9) = 61, not 20+40 = 60. The right edge is at int(10.7+30.5) = 41.
    outline(10.7f, 20.2f, 30.5f, 40.9f, 0);
    // top (10, 20, 30, 1), bottom (10, 61, 30, 1), left (10, 20, 1, 40),
    // right (41, 20, 1, 40)
    for (int x = 10; x < 40; ++x) {
        EXPECT_EQ(backBuffer.at(x, 20), kBlue) << x;
        EXPECT_EQ(backBuffer.at(x, 61), kBlue) << x;
    }
    for (int y = 20; y < 60; ++y) {
        EXPECT_EQ(backBuffer.at(10, y), kBlue) << y;
        EXPECT_EQ(backBuffer.at(41, y), kBlue) << y;
    }
    // The far corner stays open because the bottom edge runs x 10..39 and the right edge runs y
    // 20..59.
    EXPECT_EQ(backBuffer.at(41, 61), 0);
    EXPECT_EQ(backBuffer.at(40, 20), 0);
    EXPECT_EQ(painted(), 30 + 30 + 40 + 40 - 1); // top and left share (10, 20)
}

TEST_F(SheetOutline, HighlightedIsWhite) {
    // Three by three at (5, 5): the far edges sit at x 8 and y 8, and every edge is white.
    outline(5, 5, 3, 3, 1);
    EXPECT_EQ(backBuffer.at(5, 5), kWhite);
    EXPECT_EQ(backBuffer.at(8, 5), kWhite);
    EXPECT_EQ(backBuffer.at(5, 8), kWhite);
}

// A horizontal edge of negative length draws nothing, while the vertical edges stand at x and x+w.
// A negative height likewise leaves only the horizontal edges.
TEST_F(SheetOutline, EmptyAndNegativeExtents) {
    struct Case {
        float w, h;
        int pixels;
    };
    const Case cases[] = {
        {0, 0, 0},     // nothing at all
        {0, 10, 10},   // one vertical line (left and right edge coincide)
        {-20, 10, 20}, // only the two vertical edges
        {20, -10, 40}, // only the two horizontal edges
        {-20, -10, 0},
    };
    for (const Case& c : cases) {
        clearSurface(backBuffer);
        outline(100, 100, c.w, c.h, 0);
        EXPECT_EQ(painted(), c.pixels) << c.w << " x " << c.h;
    }
    clearSurface(backBuffer);
    outline(100, 100, -20, 10, 0);
    EXPECT_EQ(backBuffer.at(100, 105), kBlue); // left edge at the origin
    EXPECT_EQ(backBuffer.at(80, 105), kBlue);  // right edge at origin + width
}

// The top edge runs from x 630 to 679 and the left edge from y 470 to 519, and each is cut to 10
// pixels. The right edge at x 680 and the bottom edge at y 520 are fully off the screen. The two
// drawn edges share a pixel, which gives 19.
TEST_F(SheetOutline, ClippedAtTheScreenEdges) {
    outline(630, 470, 50, 50, 0);
    EXPECT_EQ(backBuffer.at(639, 470), kBlue);
    EXPECT_EQ(backBuffer.at(630, 479), kBlue);
    EXPECT_EQ(painted(), 10 + 10 - 1);
}

// The colour key on the sheet makes black sheet pixels transparent when a part is drawn from it.
class PreviewPart : public ::testing::Test {
protected:
    void SetUp() override {
        clearSurface(backBuffer);
        clearSurface(sheetSurface);
        setColorKey(sheetSurface);
    }
};

TEST_F(PreviewPart, DrawsThePartWhereTheLinkedFigurePlacesIt) {
    Body body{};
    body.parts[Body::head] = BodyPart{0, 0, 0, 0, 0, 0, 10, 5, 4, 3, 0};
    body.parts[Body::rightFoot] = BodyPart{0, 0, 0, 0, 0, 0, 20, 17, 2, 3, 0}; // soul y 460
    body.parts[Body::leftArm].width = 7.0f;                                    // soul x 7
    linkBodyForEdit(body);
    fillRect(sheetSurface, 10, 5, 4, 3, 0x1234);
    sheetSurface.at(11, 6) = 0; // black on the sheet is transparent
    // The background is filled with 0x0F0F so that both skipped (keyed) pixels and pixels outside
    // the part show that colour.
    fillRect(backBuffer, 0, 0, 640, 480, 0x0F0F);

    previewPart(body, body.parts[Body::head]);
    EXPECT_EQ(backBuffer.at(17, 465), 0x1234); // soul (7, 460) + sheet origin
    EXPECT_EQ(backBuffer.at(20, 467), 0x1234);
    // (18, 466) takes sheet pixel (11, 6), which was made black above, so the background shows
    // through. (21, 465) is one column past the part's width of 4.
    EXPECT_EQ(backBuffer.at(18, 466), 0x0F0F);
    EXPECT_EQ(backBuffer.at(21, 465), 0x0F0F);
    EXPECT_EQ(body.parts[Body::head].x, 10.0f); // the Body is not changed
}

TEST_F(PreviewPart, NoPictureForEmptyOrInvertedRectangles) {
    Body body{};
    body.parts[Body::head] = BodyPart{0, 0, 0, 0, 0, 0, 10, 5, -4, 3, 0};
    linkBodyForEdit(body);
    // The whole sheet is filled, so any pixel drawn would show up in backBuffer.
    fillRect(sheetSurface, 0, 0, 640, 480, 0x1234);
    previewPart(body, body.parts[Body::head]);
    body.parts[Body::head].width = 4.0f;
    body.parts[Body::head].height = 0.0f;
    previewPart(body, body.parts[Body::head]);
    for (uint16_t v : backBuffer.pixels) ASSERT_EQ(v, 0);
}

// The hand pictures sit at y 200 on the effects surface: the open hand at x 0..49 and the gripping
// hand at x 50..99.
class EditorCursor : public PartEdit {
protected:
    void SetUp() override {
        PartEdit::SetUp();
        clearSurface(backBuffer);
        clearSurface(effectsSurface);
        setColorKey(effectsSurface);
        fillRect(effectsSurface, 0, 200, 50, 50, 0x1111);  // open hand
        fillRect(effectsSurface, 50, 200, 50, 50, 0x2222); // gripping hand
        effectsSurface.at(0, 200) = 0;                     // a transparent pixel
    }
};

TEST_F(EditorCursor, OpenHandGripsWhileTheLeftButtonIsDown) {
    mouse.mouseX = 100;
    mouse.mouseY = 60;
    // The open hand is drawn with its top-left corner at the pointer, so it covers x 100..149 and
    // y 60..109. Sheet pixel (0, 200) lands on (100, 60).
    drawEditorCursor(mouse);
    EXPECT_EQ(backBuffer.at(101, 60), 0x1111);
    EXPECT_EQ(backBuffer.at(149, 109), 0x1111);
    EXPECT_EQ(backBuffer.at(100, 60), 0); // keyed
    EXPECT_EQ(backBuffer.at(150, 60), 0);
    EXPECT_EQ(backBuffer.at(99, 60), 0); // the pointer is the corner

    // With the left button down the gripping picture is used. Its corner pixel (50, 200) is not
    // keyed, so (100, 60) is now painted.
    mouse.leftButton = 1;
    drawEditorCursor(mouse);
    EXPECT_EQ(backBuffer.at(100, 60), 0x2222);
}

TEST_F(EditorCursor, OffTheScreenAtTheRightEnd) {
    // 640 is a valid pointer column because the pointer's range includes it, but it is past the
    // last pixel column, 639, so nothing of the hand is drawn.
    mouse.mouseX = 640;
    mouse.mouseY = 0;
    drawEditorCursor(mouse);
    for (uint16_t v : backBuffer.pixels) ASSERT_EQ(v, 0);
}

} // namespace
