#include "fatal.h"

#include <cstdio>

#include "audio.h"
#include "platform/platform.h"
#include "record.h"
#include "trace.h"

namespace {
bool ended = false;
int exitCode = 1;
} // namespace

int32_t releaseAll() {
    // Written out before anything else can go wrong on the way out.
    closeTrace();
    closeRecord();
    closeAudio();
    platform::closeDisplay();
    return 1;
}

void endRun(int code) {
    if (ended) return;
    ended = true;
    exitCode = code;
    releaseAll();
}

void fatalStop(const char* text) {
    if (ended) return;
    endRun(1);
    if (!text) return;
    std::fprintf(stderr, "%s\n", text);
    platform::showMessageBox("Message", text);
}

bool runEnded() { return ended; }

int runExitCode() { return exitCode; }

void resetRunEnd() {
    ended = false;
    exitCode = 1;
}
