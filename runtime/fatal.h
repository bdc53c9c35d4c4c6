// The one way a program ends once its window exists: everything the program
// holds of the machine is given back, the message (if any) is shown, and the
// process exits with code 1. Called on Escape, Pause, close and quit, and
// when an image or a sound file cannot be loaded.
#pragma once
#include <cstdint>

// Closes the trace and the record of the run and gives the display and the
// audio device back; safe to call at any time.
// Called by fatalStop and at the end of a headless run.
int32_t releaseAll();

// Work a program must not lose: called once, first thing, when the program
// is stopped (Escape, Pause, close, quit, a file that cannot be loaded), but
// not at the planned end of a headless run. The editor keeps unsaved
// rectangles there.
using StopHook = void (*)(void* context);
void setStopHook(StopHook hook, void* context);

// Runs the stop hook, then releases everything, shows the text (if any) in a message box and on
// stderr, and exits with code 1.
[[noreturn]] void fatalStop(const char* text);
