/*
 * Draws the title over the last loaded ground and turns a button press into a mode. enterMode sets
 * the stage to 0 and clears stageLoaded, so the first play frame starts enemy 0.
 */
#include "title.h"

#include "game_texts.h"
#include "video.h"

namespace {

void enterMode(GameState& game, GameMode mode) {
    game.gameMode = mode;
    game.stageLoaded = false;
    game.stage = 0;
}

} // namespace

void titleFrame(GameState& game, const MouseState& mouse) {
    blitClipped(backBuffer, 0, 0, kScreenWidth, kScreenHeight, backgroundSurface, 0, 0, ColorKey::Ignore);
    const GameTexts& texts = *game.texts;
    drawText(backBuffer, 100, 180, texts.hello, 255, 255, 255);
    drawText(backBuffer, 200, 220, texts.normalMode, 255, 255, 255);
    drawText(backBuffer, 200, 260, texts.scoreAttackMode, 255, 255, 255);
    drawText(backBuffer, 300, 280, formatText(texts.highScore, game.bestScore), 255, 0, 0);

    if (mouse.leftButton == 1) enterMode(game, GameMode::Normal);
    // Taken after the left button, so it wins when both read 1.
    if (mouse.rightButton == 1) {
        enterMode(game, GameMode::ScoreAttack);
        // Clearing the clock lets clockStep begin at zero and show the countdown, not the end
        // text.
        game.scoreRecord.elapsed = 0.0f;
        game.scoreRecord.timeUp = 0.0f;
        game.scoreRecord.score = 0.0f;
    }
}
