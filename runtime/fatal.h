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

// Releases everything, shows the text (if any) in a message box and on
// stderr, and exits with code 1.
[[noreturn]] void fatalStop(const char* text);
