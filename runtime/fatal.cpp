#include "fatal.h"

#include <cstdio>

#include "audio.h"
#include "platform/platform.h"
#include "record.h"
#include "screenshot.h"
#include "trace.h"

namespace {
bool ended = false;
int exitCode = 1;
StopHook stopHook = nullptr;
void* stopContext = nullptr;
} // namespace

int32_t releaseAll() {
    // Written out before anything else can go wrong on the way out.
    closeTrace();
    closeRecord();
    finishScreenshots();
    closeAudio();
    platform::closeDisplay();
    return 1;
}

void setStopHook(StopHook hook, void* context) {
    stopHook = hook;
    stopContext = context;
}

void endRun(int code) {
    if (ended) return;
    ended = true;
    exitCode = code;
    releaseAll();
}

void fatalStop(const char* text) {
    if (ended) return;
    // Once only, even if the hook itself ends up here.
    if (StopHook hook = stopHook) {
        stopHook = nullptr;
        hook(stopContext);
    }
    endRun(1);
    if (!text) return;
    std::fprintf(stderr, "%s\n", text);
    platform::showMessageBox("Message", text);
}

bool runEnded() { return ended; }

// A record that could not be written whole says so in the exit code.
int runExitCode() { return exitCodeAfterRecord(exitCode); }

void resetRunEnd() {
    ended = false;
    exitCode = 1;
}
