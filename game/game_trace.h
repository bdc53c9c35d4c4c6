// The game's keys in each line of a headless run's trace: mode, stage,
// score-attack record, the hand's part, bleeding, busy blood slots and the
// frame's sound plays. The start-up hands the hooks to createMainWindow.
#pragma once
#include "game_state.h"
#include "trace.h"
#include "window.h"

// The game's hooks for the runtime: its trace keys and its Body.
ProgramHooks gameHooks(GameState& game);

// Appends the game's keys for `game` to a trace line and forgets the
// frame's sound plays.
void traceGameKeys(const GameState& game, TraceLine& line);
