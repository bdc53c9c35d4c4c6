// The frame as a step: frameLoop gives a backend's driver the hooks it runs
// a program by. Each frame reads the timer, runs the program's frame (which
// draws on backBuffer), then ends it (endFrame): the trace line, the present,
// the screenshots asked for, and the end of a headless run after its last
// frame. Between frames the messages are handled until the frame's 50 ms are
// over, and for as long as the program is paused (the window lost the
// focus), which shows the frame dimmed with "PAUSED".
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"

// A screenshot to take after frame `frame` (counted from 0) is shown.
struct Shot {
    int frame;
    std::string path;
};

// A headless run: how many frames it lasts and the screenshots it takes.
// Set once by the run's start-up.
void planHeadlessRun(int frames, std::vector<Shot> shots);

// A program's frame, given its state and the frame's start time.
using FrameFunction = void (*)(void* state, uint32_t frameStart);

// The hooks through which the backend's driver runs `frame` on `state`
// (platform::LoopHooks); kept for the rest of the run.
platform::LoopHooks frameLoop(FrameFunction frame, void* state);

// The pieces of a frame, for tests and tools that run frames themselves.
// The millisecond timer, read at the top of every frame; its first call
// handles the messages waiting before the first frame (a headless run's
// frame-0 script events).
uint32_t readTimer();
// Writes the frame's trace line, shows the frame and takes its shots; ends a
// headless run after its last frame. Nothing once the run has ended.
void endFrame();
// Handles messages until 50 ms have passed since frameStart, then waits for
// as long as the program is paused.
void waitForFrameEnd(uint32_t frameStart);
