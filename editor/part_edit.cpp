/*
 * Handles the pointer and the selected part's sheet rectangle, and draws the sheet outlines, the
 * TEST preview and the hand cursor. The hands are 50-pixel squares from effectsSurface at y=200,
 * open at x=0 and gripping at x=50.
 */
#include "part_edit.h"

#include <cstdint>

#include "video.h"

namespace {

constexpr int32_t kCursorSize = 50;
constexpr int32_t kOpenHandX = 0;
constexpr int32_t kGripHandX = 50;
constexpr int32_t kHandY = 200;

// Pointer arithmetic wraps in 16 bits, as the position is stored.
void movePointer(MouseState& mouse) {
    mouse.mouseX = addWrapped(mouse.mouseX, mouse.moveX);
    mouse.mouseY = addWrapped(mouse.mouseY, mouse.moveY);
    mouse.moveX = 0;
    mouse.moveY = 0;
    // Clamped after wrapping, so a wrapped value is still pulled back onto the screen.
    mouse.mouseX = clampTo(mouse.mouseX, kScreenWidth);
    mouse.mouseY = clampTo(mouse.mouseY, kScreenHeight);
}

} // namespace

void loadSheet(int n) {
    clearSurface(sheetSurface);
    loadBitmap(sheetSurface, enemySheetName(n).c_str(), 0, 0, 0, 0);
}

void editPartRect(EditorState& editor, MouseState& mouse) {
    movePointer(mouse);
    // Command rows and TEST return -1, so only a part row edits a rectangle.
    const int index = selectedPart(editor);
    if (index < 0) return;
    BodyPart& part = editor.body.parts[index];
    const float pointerX = mouse.mouseX;
    const float pointerY = mouse.mouseY;
    if (mouse.leftButton == 1) {
        // The left button moves the corner but keeps the size, so the far corner follows it.
        part.srcX = pointerX;
        part.srcY = pointerY;
    }
    if (mouse.rightButton == 1) {
        // Size is measured from the corner, so a pointer left of or above it gives a backwards
        // rectangle: corner x 100, pointer 80, width -20.
        part.width = pointerX - part.srcX;
        part.height = pointerY - part.srcY;
    }
}

void drawSheetOutline(const BodyPart& part, int highlighted) {
    drawRectOutline(backBuffer, part.srcX, part.srcY, part.width, part.height, highlighted);
}

void previewPart(const Body& body, const BodyPart& part) {
    // Placement works on a copy, so the edited parts keep their sheet values.
    const BodyPart scratch = resolvePart(body, part);
    drawPart(backBuffer, scratch, sheetSurface);
}

void drawEditorCursor(const MouseState& mouse) {
    const int32_t sourceX = mouse.leftButton == 0 ? kOpenHandX : kGripHandX;
    blitClipped(backBuffer, mouse.mouseX, mouse.mouseY, kCursorSize, kCursorSize, effectsSurface, sourceX,
                kHandY, ColorKey::Use);
}
