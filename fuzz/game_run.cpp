#include "game_run.h"

#include <climits>

#include "fatal.h"
#include "frame.h"
#include "keys.h"
#include "mouse.h"
#include "picture_cache.h"
#include "window.h"

GameState gameState;

void prepareGameRuns() { planHeadlessRun(INT_MAX, {}); }

void startGameRun(const std::vector<platform::ScriptedEvent>& script, uint32_t seed) {
    platform::useHeadless(script);
    resetRunEnd();
    resetMouseDevice();
    keyState = KeyState{};
    gameState = GameState{};
    // A fresh process decodes every picture: so does every run.
    clearPictureCache();
    startGame(gameState, DisplayOptions{}, seed);
    // The first timer read of a process handles the events due before frame
    // 0; later runs of the same process would lose them without this.
    handleWaitingMessages();
}

void playGameFrame() {
    const uint32_t frameStart = readTimer();
    gameFrame(gameState, frameStart);
    endFrame();
    waitForFrameEnd(frameStart);
}
