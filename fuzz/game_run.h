// The game played headless inside a fuzz target, the same in every run: the
// headless backend restarted with the run's script, the mouse device, the
// keys, the game's state and the picture cache put back to their start, the
// start-up done afresh (it reads every data file again), then frames as the game's own
// loop plays them. The enemy-file and high-score targets use it.
#pragma once
#include <cstdint>
#include <vector>

#include "game.h"
#include "platform/platform.h"

// The game's state of the current run.
extern GameState gameState;

// Once, at the target's initialisation: headless runs that never end by
// their frame count (each run plays as many frames as it asks for).
void prepareGameRuns();

// Starts the game afresh with the script's events and the random seed.
void startGameRun(const std::vector<platform::ScriptedEvent>& script, uint32_t seed);

// One frame of the game's loop: timer, the frame, its end (trace line,
// present, the script's events for the next frame).
void playGameFrame();
