// Input scripts that play like a restless player: the hand wanders over the
// screen, grabs and pulls, sweeps, throws, clicks for the next enemy, taps B
// and space; in the editor it walks the menu, steps the enemies, sets
// rectangles and holds B on SAVE, LOAD and RESET. Never Escape, Pause, close
// or quit, so a run lasts as long as it is asked to. The same seed always
// gives the same script. Used by the replay check and the soak tests.
#pragma once
#include <cstdint>
#include <string>

enum class ScriptProgram { Game, Editor };

// The script text for `frames` frames of `program`. A game script starts
// normal mode, or score attack when `scoreAttack` is set (each finished run
// is closed with space and a new one started).
std::string plausibleScript(ScriptProgram program, uint32_t seed, int frames, bool scoreAttack = false);
