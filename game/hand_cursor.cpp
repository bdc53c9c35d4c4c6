/*
 * Draws the hand cursor from the 25-pixel sprites that loadSprites put in row 200 of the effects
 * surface.
 */
#include "hand.h"
#include "video.h"

namespace {

constexpr int kSpriteSize = 25;
constexpr int kSpriteRow = 200;
constexpr int kOpenHandX = 0;
constexpr int kClosedHandX = 25;
constexpr int kHoldingX = 50;

void drawSprite(const MouseState& mouse, int sourceX) {
    blitClipped(backBuffer, mouse.mouseX, mouse.mouseY, kSpriteSize, kSpriteSize, effectsSurface, sourceX,
                kSpriteRow, ColorKey::Use);
}

} // namespace

void drawHandCursor(const GameState& game, const MouseState& mouse) {
    // The open hand shows only while the button is up (0); a fresh press (1) and a held button (2)
    // both show the closed hand.
    drawSprite(mouse, mouse.leftButton == 0 ? kOpenHandX : kClosedHandX);
    // The hold mark is drawn over the hand at the same corner.
    if (grabbedPart(game) >= 0) drawSprite(mouse, kHoldingX);
}
