// The game in a data folder: a fresh folder with the tiny data set, the
// headless backend, the mouse and keys at rest; start() runs the game's
// start-up on `game`. For the tests that drive the game's frames directly.
#pragma once
#include <cstdint>

#include "data_folder.h"
#include "game.h"
#include "keys.h"
#include "mouse.h"
#include "platform/platform.h"
#include "play.h"

class GameFolderTest : public DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        platform::useHeadless({});
        mouse = MouseState{};
        keyState = KeyState{};
    }

    void start(uint32_t seed = 1) {
        game = GameState{};
        startGame(game, DisplayOptions{}, seed);
    }

    void playFrames(int count) {
        for (int i = 0; i < count; ++i) playFrame(game, mouse, keyState, readTimer());
    }

    GameState game;
};
