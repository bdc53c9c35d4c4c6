// What the window shows while the program is paused (the window lost the
// focus): the last frame dimmed, with "PAUSED" across it. Composed apart from
// the program's surfaces and only shown, never traced. endFrame shows it.
#pragma once
#include "pixels/surface.h"

// Dims `frame` into `picture` and writes "PAUSED" over it.
void composePausedPicture(const Surface& frame, Surface& picture);
