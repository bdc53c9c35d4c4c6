/*
 * Keeps the title and the program's hooks that createMainWindow was given, and routes each
 * platform event. Every event is recorded before it is handled. Mouse events go to the mouse
 * queue. Key-down and key-up events set and clear keyState after the number-pad mapping. Escape,
 * Pause, close and quit stop the run, and the screenshot event saves one. Until createMainWindow
 * runs, every hook is null and is skipped.
 */
#include "window.h"

#include <string>

#include "fatal.h"
#include "keys.h"
#include "mouse.h"
#include "record.h"
#include "screenshot.h"
#include "trace.h"

namespace vk = platform::vk;

namespace {
std::string windowTitle;
ProgramHooks programHooks;

// Codes of 0 or above 255 are dropped, so keyState is only indexed from 1 to 255.
bool isKeyCode(int code) { return code > 0 && code <= 255; }
} // namespace

void programIdle() {
    if (programHooks.idle) programHooks.idle(programHooks.context);
}

void createMainWindow(const char* title, const ProgramHooks& hooks) {
    windowTitle = title;
    programHooks = hooks;
    setTraceSource(hooks.tracedBody, hooks.traceKeys, hooks.context);
}

const char* mainWindowTitle() { return windowTitle.c_str(); }

void windowProc(const platform::Event& message) {
    recordEvent(message);
    switch (message.kind) {
    case platform::Event::Mouse: queueMouseEvent(message.slot, message.data); break;
    case platform::Event::KeyDown: {
        // The stop comes before any flag is set, so the keyDown hook never sees these keys.
        if (message.key == vk::Escape || message.key == vk::Pause) {
            fatalStop(nullptr);
            break;
        }
        const int code = mapKeypad(message.key);
        if (!isKeyCode(code)) break;
        keyState[code] = 1;
        if (programHooks.keyDown) programHooks.keyDown(programHooks.context, code);
        break;
    }
    case platform::Event::KeyUp: {
        const int code = mapKeypad(message.key);
        if (isKeyCode(code)) keyState[code] = 0;
        break;
    }
    case platform::Event::Close:
    case platform::Event::Quit: fatalStop(nullptr); break;
    case platform::Event::Screenshot: saveScreenshot(); break;
    case platform::Event::None: break;
    }
}

// The loop checks runEnded before each poll, so events that arrive after a stop stay queued.
void handleWaitingMessages() {
    platform::Event message;
    while (!runEnded() && platform::waitEvent(message, 0)) windowProc(message);
}
