// The player's hand: moves with the mouse, grabs, drags, pulls and sweeps
// parts. controlHand runs once per frame of play after pollMouse and before
// the parts are stepped; drawHandCursor after the parts and outlines. Both
// are given the mouse the frame polled.
#pragma once
#include "game_state.h"
#include "mouse.h"

// Moves the hand by the mouse's counts (and takes them), and works the part
// under it or in its grip.
void controlHand(GameState& game, MouseState& mouse);
void drawHandCursor(const GameState& game, const MouseState& mouse);

// Index of the part the hand holds (1 to 11), or -1 when it holds nothing.
int grabbedPart(const GameState& game);
