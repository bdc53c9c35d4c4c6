// The program's one window and its message handling: key messages set and
// clear the key flags (Escape and Pause end the program), mouse events go to
// the device buffer, the close request and quit end the program, F12 takes a
// screenshot; a live run's record gets every message handled. Each
// program's start-up calls createMainWindow first, with the hooks through
// which the runtime calls back into the program.
#pragma once
#include "platform/platform.h"

struct Body;
struct TraceLine;

// What a program adds to the runtime's work, each hook given `context`.
struct ProgramHooks {
    void* context = nullptr;
    // After a key-down message has set its flag (the editor's menu keys);
    // given the key code after the number-pad mapping.
    void (*keyDown)(void* context, int code) = nullptr;
    // The program's own keys in each line of the trace, and the Body whose
    // twelve records go into it.
    void (*traceKeys)(void* context, TraceLine& line) = nullptr;
    const Body* tracedBody = nullptr;
    // Once a frame where frames are shown, after the frame, when the machine
    // has time (the desktop: before the wait for the frame's end; the
    // browser: in its idle time): work that may be done ahead of need (never
    // in a headless run, whose frames do not wait).
    void (*idle)(void* context) = nullptr;
};

// Names the window (initVideo opens it) and installs the program's hooks.
void createMainWindow(const char* title, const ProgramHooks& hooks);
const char* mainWindowTitle();

// Gives the program's idle hook its turn (the backend's driver, through the
// loop's idle hook, once after each frame).
void programIdle();

// Handles one window message.
void windowProc(const platform::Event& message);

// Handles every message waiting now, without waiting for more.
void handleWaitingMessages();
