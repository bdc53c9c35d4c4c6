/*
 * Draws one body part onto the back buffer from the sheet. A held part that hangs from another is
 * shaken by a few pixels, on a copy only.
 */
#include "draw_body.h"

#include "video.h"

// With r at 16384, (r*10)/32767 truncates to 5, so that axis moves by 0.
void jitterPart(Rng& rng, BodyPart& copy) {
    if (copy.hold != kHeld || !hasParent(copy)) return;
    const int32_t r1 = nextRandom(rng);
    copy.x += static_cast<float>(5 - (r1 * 10) / 32767);
    const int32_t r2 = nextRandom(rng);
    copy.y += static_cast<float>(5 - (r2 * 10) / 32767);
}

void drawBodyPart(GameState& game, int partIndex) {
    // The copy keeps the jitter out of the stored Body, so the part never drifts from frame to
    // frame.
    BodyPart copy = game.body.parts[partIndex];
    jitterPart(game.rng, copy);
    const BodyPart resolved = resolvePart(game.body, copy);
    drawPart(backBuffer, resolved, sheetSurface);
}
