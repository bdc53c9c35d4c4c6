// The figure runs from the hand (the soul moves 8 pixels a frame away from
// it) and bleeds out once beheaded. Both run once per frame of play, in this
// order, right after the part steps. A figure wholly off the screen walks
// back toward it, so that the hand can always reach it again.
#pragma once
#include "game_state.h"
#include "mouse.h"

// Moves the soul away from the hand's position; a figure that has run wholly
// off the screen comes back toward it instead.
void fleeFromHand(GameState& game, const MouseState& mouse);
void bleedOut(GameState& game);
