#include "fatal.h"

#include <cstdio>
#include <cstdlib>

#include "audio.h"
#include "platform/platform.h"
#include "record.h"
#include "trace.h"

int32_t releaseAll() {
    // Written out before anything else can go wrong on the way out.
    closeTrace();
    closeRecord();
    closeAudio();
    platform::closeDisplay();
    return 1;
}

namespace {
StopHook stopHook = nullptr;
void* stopContext = nullptr;
} // namespace

void setStopHook(StopHook hook, void* context) {
    stopHook = hook;
    stopContext = context;
}

void fatalStop(const char* text) {
    // Once only, even if the hook itself ends up here.
    if (StopHook hook = stopHook) {
        stopHook = nullptr;
        hook(stopContext);
    }
    releaseAll();
    if (text) {
        std::fprintf(stderr, "%s\n", text);
        if (!platform::isHeadless()) platform::showMessageBox("Message", text);
    }
    std::exit(1);
}
