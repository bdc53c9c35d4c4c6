#include "game.h"

#include <cstdio>

#include "fatal.h"
#include "frame.h"
#include "game_trace.h"
#include "highscore.h"
#include "language.h"
#include "model/files.h"
#include "play.h"
#include "soundbank.h"
#include "title.h"
#include "video.h"
#include "window.h"

namespace {

void loadSprites() {
    loadBitmap(effectsSurface, kOpenHandFile, 0, 200, 25, 25);
    loadBitmap(effectsSurface, kGripHandFile, 25, 200, 25, 25);
    loadBitmap(effectsSurface, kHoldMarkFile, 50, 200, 25, 25);
    loadBitmap(effectsSurface, kBloodStripFile, 0, 0, 600, 100);
    loadBitmap(backgroundSurface, kCityGroundFile, 0, 0, kScreenWidth, kScreenHeight);
}

// A sound file that cannot be loaded ends the program like a missing image.
void buildSoundBank() {
    const char* failedFile = nullptr;
    if (initSound(&failedFile) != 0) return;
    char message[512];
    // The name as it lies on disk (wave2/x.wav), the way the player looks for it.
    std::snprintf(message, sizeof message, runtimeTexts().fileNotFound,
                  failedFile ? nativePath(failedFile).c_str() : "");
    fatalStop(message);
}

} // namespace

void startGame(GameState& game, const DisplayOptions& display, uint32_t seed) {
    game.texts = &gameTextsFor(currentLanguage());
    createMainWindow("qmx_DD", gameHooks(game));
    initVideo(display);
    if (runEnded()) return;
    initMouse(MouseVariant::Game);
    // The system cursor is hidden by the display itself.
    buildSoundBank();
    if (runEnded()) return;
    loadSprites();
    seedRng(game.rng, seed);
    setColorKey(sheetSurface);
    setColorKey(effectsSurface);
    game.stageLoaded = false;
    game.stage = 0;
    readHighScore(game.scoreRecord);
    game.bestScore = game.scoreRecord.score;
}

void gameFrame(GameState& game, uint32_t frameStart) {
    // Only this frame's plays are kept (the trace reads them at its end).
    clearSoundPlays();
    pollMouse();
    if (game.gameMode == GameMode::Title)
        titleFrame(game, mouse);
    else
        playFrame(game, mouse, keyState, frameStart);
}

namespace {

void startHook(void* state, const RunOptions& options) {
    // startRun has settled the seed (--seed, the script's, or the time).
    startGame(*static_cast<GameState*>(state), options.display, options.seed);
}

void frameHook(void* state, uint32_t frameStart) { gameFrame(*static_cast<GameState*>(state), frameStart); }

} // namespace

Program gameProgram(GameState& game) {
    Program program;
    program.state = &game;
    program.start = startHook;
    program.frame = frameHook;
    return program;
}
