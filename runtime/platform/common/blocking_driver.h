// The driver of machines where the program may block: a frame, then the
// wait for its end (in the backend's waitEvent), until the run ends. The
// desktop's waits pace the frames at 50 ms; the headless backend's waits
// only move its virtual clock, so its frames follow each other at once.
// Backends name it as their `drive`.
#pragma once
#include "platform/platform.h"

namespace platform {
void driveBlocking(const LoopHooks& hooks);
} // namespace platform
