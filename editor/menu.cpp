/*
 * Draws the right-hand menu and moves its cursor and the enemy counter. Rows sit 20 pixels apart
 * at x=500, the cursor text 20 pixels to their left on the selected row, the pointer and soul
 * readouts at y=400, 420 and 440, and the hint at 460. One shared textBuffer holds each formatted
 * readout only until drawText takes it.
 */
#include "menu.h"

#include <cstdint>
#include <cstdio>

#include "editor_texts.h"
#include "video.h"

namespace {

// The colour of each row: grey commands, white parts, yellow TEST.
struct RowColour {
    int red, green, blue;
};

constexpr RowColour kCommandColour = {150, 150, 150};
constexpr RowColour kPartColour = {255, 255, 255};
constexpr RowColour kTestColour = {255, 255, 150};

RowColour rowColour(int32_t row) {
    if (row <= kRowReset) return kCommandColour;
    return row == kTestRow ? kTestColour : kPartColour;
}

constexpr int32_t kMenuX = 500;
constexpr int32_t kReadoutX = 480;

// Row 0 lands at y=20; TEST, the last of the fifteen rows, at y=300.
int32_t rowY(int32_t row) { return 20 * row + 20; }

// Room for two floats printed whole, the largest has 39 digits.
char textBuffer[128];

void drawWhite(int32_t x, int32_t y, const char* text) { drawText(backBuffer, x, y, text, 255, 255, 255); }

} // namespace

void menuKeyDown(EditorState& editor, KeyState& keys, int code) {
    // Both arrows are checked in one call, so with both flags set the cursor moves down and back
    // up. At TEST a down arrow neither moves nor clears its flag.
    if (getKeyDown(keys) != 0 && editor.menuSelection < kTestRow) {
        keys[code] = 0;
        editor.menuSelection += 1;
    }
    if (getKeyUp(keys) != 0 && editor.menuSelection > kRowSave) {
        keys[code] = 0;
        editor.menuSelection -= 1;
    }
}

void stepEnemyKeys(EditorState& editor, const KeyState& keys) {
    if (getKeyRight(keys) != 0) {
        // Clearing enemyLoaded makes the next frame load the enemy; with both arrows held the
        // counter ends unchanged but the same enemy is still reloaded.
        editor.enemyLoaded = false;
        // No upper bound, but never past the int range: the largest counter
        // is enemy 7, so the next one is enemy 0.
        editor.enemyIndex = editor.enemyIndex == INT32_MAX ? 0 : editor.enemyIndex + 1;
    }
    if (getKeyLeft(keys) != 0) {
        editor.enemyLoaded = false;
        editor.enemyIndex -= 1;
    }
    // Only -1 can occur here, so one add of kEnemyCount is enough: from 0 the left arrow gives -1,
    // then 7.
    if (editor.enemyIndex < 0) editor.enemyIndex += kEnemyCount;
}

void drawMenuTexts(const EditorState& editor, const MouseState& mouse) {
    const EditorTexts& texts = *editor.texts;
    for (int32_t row = 0; row < kMenuRows; ++row) {
        const RowColour colour = rowColour(row);
        drawText(backBuffer, kMenuX, rowY(row), texts.rows[row], colour.red, colour.green, colour.blue);
    }
    drawText(backBuffer, kReadoutX, rowY(editor.menuSelection), texts.cursor, 166, 200, 255);

    std::snprintf(textBuffer, sizeof textBuffer, texts.pointerX, mouse.mouseX);
    drawWhite(kReadoutX, 400, textBuffer);
    std::snprintf(textBuffer, sizeof textBuffer, texts.pointerY, mouse.mouseY);
    drawWhite(kReadoutX, 420, textBuffer);
    const BodyPart& soulPart = editor.body.parts[Body::soul];
    // The float coordinates are widened to double to match the %.0f conversions.
    std::snprintf(textBuffer, sizeof textBuffer, texts.soul, static_cast<double>(soulPart.x),
                  static_cast<double>(soulPart.y));
    drawWhite(kReadoutX, 440, textBuffer);

    drawText(backBuffer, 500, 460, texts.hint, 255, 255, 150);
}
