// The Windows backend's record: the window, input, clock and audio of
// win32_window, win32_input and win32_audio, driven by the blocking loop.
// Standard output is made binary here, so that what a run prints is byte
// for byte what it prints on other machines; a program started from a
// console without its output redirected prints into that console.
#include <windows.h>
// After windows.h, which it needs.
#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "platform/common/blocking_driver.h"
#include "platform/win32/win32.h"

namespace platform {

namespace {
struct BinaryOutput {
    BinaryOutput() {
        const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
        if ((out == nullptr || out == INVALID_HANDLE_VALUE) && AttachConsole(ATTACH_PARENT_PROCESS)) {
            std::freopen("CONOUT$", "w", stdout);
            std::freopen("CONOUT$", "w", stderr);
        }
        _setmode(_fileno(stdout), _O_BINARY);
        _setmode(_fileno(stderr), _O_BINARY);
    }
};
const BinaryOutput gBinaryOutput;
} // namespace

extern const Backend win32Backend = {
    "win32",
    true,
    win32::start,
    win32::openDisplay,
    win32::presentFrame,
    win32::setTitle,
    win32::paused,
    win32::frameSeen,
    win32::waitEvent,
    win32::ticks,
    win32::beginNextFrame,
    win32::showMessageBox,
    win32::closeDisplay,
    win32::openAudio,
    win32::loadVoice,
    win32::playVoice,
    win32::closeAudio,
    driveBlocking,
    win32::setMouseSpeed,
    win32::setVolume,
    win32::currentDisplay,
};

} // namespace platform
