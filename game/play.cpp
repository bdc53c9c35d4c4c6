/*
 * Runs one frame of play in a fixed order: a stage is started when none is loaded, the outline
 * keys are read, the hand and parts are stepped, the world is drawn and then the texts, and in
 * score attack the clock runs last. The stage counter and the stageLoaded flag are shared with the
 * stage loader: drawStageTexts clears stageLoaded and bumps the counter, and the next frame's
 * playFrame starts that stage.
 */
#include "play.h"

#include "blood.h"
#include "draw_body.h"
#include "flight.h"
#include "frame.h"
#include "game_texts.h"
#include "hand.h"
#include "highscore.h"
#include "physics.h"
#include "stage.h"
#include "video.h"

namespace {

constexpr float kClockTick = 0.05f;
// The countdown text subtracts elapsed from a literal 30.0, so a change here must be made there as
// well.
constexpr float kClockLength = 30.0f;

// B switches the outlines on; space (also when both are held) off.
void readOutlineKeys(GameState& game, const KeyState& keys) {
    if (getKeyB(keys) != 0) game.showOutlines = true;
    if (getKeySpace(keys) != 0) game.showOutlines = false;
}

void stepWorld(GameState& game, MouseState& mouse) {
    controlHand(game, mouse);
    // Part 0 is never stepped; stepPart refuses it too. The hand is controlled before the parts
    // move, and fleeing and bleeding then see the stepped parts.
    for (int i = 1; i < kPartCount; ++i) stepPart(game, i);
    fleeFromHand(game, mouse);
    bleedOut(game);
}

void drawWorld(GameState& game, const MouseState& mouse) {
    blitClipped(backBuffer, 0, 0, kScreenWidth, kScreenHeight, backgroundSurface, 0, 0, ColorKey::Ignore);
    updateBlood(game);
    // Drawn from the highest index down, so a lower-numbered part covers a higher one where they
    // overlap; part 0 is never drawn.
    for (int i = kPartCount - 1; i >= 1; --i) drawBodyPart(game, i);
    if (game.showOutlines)
        for (int i = kPartCount - 1; i >= 1; --i) drawPartOutline(game.body, game.body.parts[i], 0);
    drawHandCursor(game, mouse);
}

// An enemy without its torso is finished; the right button takes the next.
void drawStageTexts(GameState& game, const MouseState& mouse, uint32_t frameStart) {
    const GameTexts& texts = *game.texts;
    if (enemyFinished(game.body)) {
        drawText(backBuffer, 333, 240, texts.clickR, 255, 255, 255);
        // The same press also shows the frame rate below, and this frame already prints the new
        // stage number.
        if (mouse.rightButton == 1) {
            game.stageLoaded = false;
            game.stage = game.stage + 1;
        }
    }
    drawText(backBuffer, 523, 33, formatText(texts.stage, game.stage), 255, 12, 13);
    if (mouse.rightButton == 1) {
        drawText(backBuffer, 26, 420, formatText(texts.fps, frameRate(frameStart, readTimer())), 100, 255,
                 100);
        drawText(backBuffer, 400, 20, formatText(texts.soul, game.body.parts[Body::soul].x), 100, 255, 100);
    }
}

void closeScoreAttack(GameState& game) {
    game.gameMode = GameMode::Title;
    settleBestScore(game);
    writeHighScore(game.scoreRecord);
}

} // namespace

double frameRate(uint32_t frameStart, uint32_t now) {
    // Unsigned subtraction, so a timer that wrapped past zero still gives the right gap:
    // frameStart 20, now 36 gives 16 ms, or 62.5 frames a second.
    uint32_t elapsedMs = now - frameStart;
    if (elapsedMs == 0) elapsedMs = 1;
    return 1000.0 / static_cast<double>(elapsedMs);
}

void clockStep(GameState& game, const KeyState& keys) {
    ScoreRecord& run = game.scoreRecord;
    const GameTexts& texts = *game.texts;
    // Advances by a fixed step per frame, not by real time, so thirty seconds means roughly 600
    // frames whatever the frame rate.
    run.elapsed = run.elapsed + kClockTick;
    drawText(backBuffer, 550, 446, formatText(texts.score, run.score), 255, 255, 255);
    if (run.timeUp == 0.0f) {
        drawText(backBuffer, 20, 446, formatText(texts.remaining, 30.0 - run.elapsed), 255, 255, 255);
    } else {
        drawText(backBuffer, 250, 256, texts.finished, 255, 255, 255);
        // Only a key reading exactly 1 closes the run, and only after the clock has run out.
        if (getKeySpace(keys) == 1) closeScoreAttack(game);
    }
    // Tested after the countdown is drawn: it shows -0.05 once before the end.
    if (run.elapsed > kClockLength) run.timeUp = 1.0f;
}

bool enemyFinished(const Body& body) {
    const BodyPart& torso = body.parts[Body::torso];
    return !hasParent(torso) || !hasArea(torso);
}

void playFrame(GameState& game, MouseState& mouse, const KeyState& keys, uint32_t frameStart) {
    // startStage sets stageLoaded, so this runs once per stage.
    if (!game.stageLoaded) startStage(game);
    readOutlineKeys(game, keys);
    stepWorld(game, mouse);
    drawWorld(game, mouse);
    drawStageTexts(game, mouse, frameStart);
    if (game.gameMode == GameMode::ScoreAttack) clockStep(game, keys);
}
