// Buffered mouse input. The message handling (window.cpp) queues device
// events {slot, data} into a 16-slot buffer; pollMouse, called once per
// frame right after the frame's start time is read, folds at most ten of them
// into the program-wide MouseState, which the hand (game) or the pointer
// (editor) consume: the frame passes it to them.
#pragma once
#include <cstdint>

#include "platform/platform.h"

struct MouseState {
    int16_t mouseX = 200;
    int16_t mouseY = 200;
    int32_t moveX = 0;
    int32_t moveY = 0;
    int32_t wheel = 0;
    int32_t leftButton = 0; // 0 up, 1 pressed; game also 2: pressed and moved
    int32_t rightButton = 0;
    int32_t middleButton = 0;
};

extern MouseState mouse;

enum class MouseVariant {
    Game,   // a movement after a press turns leftButton 1 into 2
    Editor, // leftButton is only ever 0 or 1
};

// Chooses the poll's variant. Events already queued stay for the first poll.
void initMouse(MouseVariant variant);

// Empties the device buffer and puts MouseState back to its start values
// (for tests).
void resetMouseDevice();

// Adds an event to the device buffer; an event beyond the 16th pending one
// is dropped.
void queueMouseEvent(platform::MouseSlot slot, int32_t data);

// Takes at most ten pending events, in arrival order, into `mouse`.
void pollMouse();

// A pointer coordinate moved by a step, wrapping as the 16-bit value it is
// stored in; and one kept within 0..high. The hand and the editor's pointer
// move with these.
int16_t addWrapped(int16_t position, int32_t step);
int16_t clampTo(int16_t value, int16_t high);
