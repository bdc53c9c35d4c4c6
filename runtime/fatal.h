// The one way a run ends once its window exists: everything the program
// holds of the machine is given back once, the message (if any) is shown,
// and the run's exit code is kept for main() to return. Called on Escape,
// Pause, close and quit and when an image or a sound file cannot be loaded
// (exit code 1), and after a headless run's last frame (0). Once the run has
// ended, the frame in progress is neither traced nor shown, no message is
// handled and no further frame runs (frame.h).
#pragma once
#include <cstdint>

// Closes the trace and the record of the run and gives the display and the
// audio device back; safe to call at any time.
int32_t releaseAll();

// Work a program must not lose: called once, first thing, when the program
// is stopped (Escape, Pause, close, quit, a file that cannot be loaded), but
// not at the planned end of a headless run. The editor keeps unsaved
// rectangles there.
using StopHook = void (*)(void* context);
void setStopHook(StopHook hook, void* context);

// Ends the run with `exitCode`: releases everything. Later calls change
// nothing.
void endRun(int exitCode);
// Runs the stop hook, then ends the run with exit code 1 and shows the text
// (if any) in a message box and on stderr. Nothing when the run has already
// ended.
void fatalStop(const char* text);
bool runEnded();
// The ended run's exit code.
int runExitCode();
// A new run begins (startRun; tests that run several in one process).
void resetRunEnd();
