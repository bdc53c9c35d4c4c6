// The frame's beginning and end: the timer read at the top of every frame,
// and endFrame at its bottom, which writes the trace line, shows the frame,
// takes the screenshots asked for and handles messages until the frame's
// 50 ms are over (and for as long as the program is paused); a headless run
// ends here after its last frame. Each
// program's loop calls readTimer, then its frame, then endFrame.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A screenshot to take after frame `frame` (counted from 0) is shown.
struct Shot {
    int frame;
    std::string path;
};

// A headless run: how many frames it lasts and the screenshots it takes.
// Set once by the run's start-up.
void planHeadlessRun(int frames, std::vector<Shot> shots);

// The millisecond timer, read at the top of every frame. Its first call
// handles the messages waiting before the first frame (a headless run's
// frame-0 script events).
uint32_t readTimer();

// Writes the frame's trace line, shows the frame, then handles messages
// until 50 ms have passed since frameStart; while the window is away (it
// lost the focus) it shows the frame dimmed and "PAUSED" and waits for it to
// come back. Ends a headless run after its last frame with exit code 0.
void endFrame(uint32_t frameStart);
