// The platform calls on Windows: the headless backend or the Windows one,
// chosen once at start-up, as backend.cpp does with SDL on Linux; and the
// program's own folder. Standard output is binary, so that what a headless
// run prints is byte for byte what it prints on Linux.
#include <windows.h>
// After windows.h, which it needs.
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <string>

#include "platform/backends.h"
#include "platform/win32/win32.h"

namespace platform {

namespace {
bool gHeadless = false;

// A program without a console of its own (started from the desktop) prints
// into the console it was started from, if any, unless its output goes
// elsewhere already; lines end in \n alone, as on every other machine.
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

void useHeadless(std::vector<ScriptedEvent> script) {
    gHeadless = true;
    headless::start(std::move(script));
}

bool isHeadless() { return gHeadless; }

void replayScript(std::vector<ScriptedEvent> script) {
    if (!gHeadless) win32::replayScript(std::move(script));
}

bool openDisplay(const DisplayOptions& options, std::string& error) {
    return gHeadless ? true : win32::openDisplay(options, error);
}

void presentFrame(const uint16_t* pixels) {
    if (!gHeadless) win32::presentFrame(pixels);
}

bool paused() { return gHeadless ? false : win32::paused(); }

void frameSeen() {
    if (!gHeadless) win32::frameSeen();
}

bool waitEvent(Event& event, uint32_t timeoutMs) {
    return gHeadless ? headless::waitEvent(event, timeoutMs) : win32::waitEvent(event, timeoutMs);
}

uint32_t ticks() { return gHeadless ? headless::ticks() : win32::ticks(); }

void beginNextFrame() { gHeadless ? headless::beginNextFrame() : win32::beginNextFrame(); }

bool showMessageBox(const char* caption, const char* text) {
    return gHeadless ? false : win32::showMessageBox(caption, text);
}

void closeDisplay() {
    if (!gHeadless) win32::closeDisplay();
}

bool openAudio(int voiceCount) {
    return gHeadless ? headless::openAudio(voiceCount) : win32::openAudio(voiceCount);
}

bool loadVoice(int index, const PcmFormat& format, const unsigned char* data, std::size_t size) {
    return gHeadless ? headless::loadVoice(index, format, size) : win32::loadVoice(index, format, data, size);
}

bool playVoice(int index) { return gHeadless ? headless::playVoice(index) : win32::playVoice(index); }

void closeAudio() { gHeadless ? headless::closeAudio() : win32::closeAudio(); }

std::string programFolder(const char* argv0) {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, &path[0], DWORD(path.size()));
        if (length == 0) return std::string(argv0 ? argv0 : "");
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    path.resize(path.find_last_of(L"\\/") + 1);
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, path.c_str(), int(path.size()), nullptr, 0, nullptr, nullptr);
    std::string folder(size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, path.c_str(), int(path.size()), &folder[0], size, nullptr, nullptr);
    return folder;
}

} // namespace platform
