// The game as a program: the start-up in its fixed order, then one frame
// (title or play) at a time. main() hands gameProgram to programMain; tests
// drive startGame and gameFrame directly.
#pragma once
#include <cstdint>

#include "game_state.h"
#include "run.h"
#include "video.h"

// Window, video, mouse, sounds (a sound file that cannot be loaded ends the
// program with its message and exit code 1), sprites and first ground, the
// random seed, colour keys, the high score.
void startGame(GameState& game, const DisplayOptions& display, uint32_t seed);

// One frame after its start time is read: poll the mouse, then the title
// frame or a frame of play.
void gameFrame(GameState& game, uint32_t frameStart);

// The game on `game`, its state for the whole run: startGame seeded as
// startRun settled it (--seed, the script's seed line, or the time), then
// gameFrame.
Program gameProgram(GameState& game);
