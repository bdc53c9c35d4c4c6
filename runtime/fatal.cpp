#include "fatal.h"

#include <cstdio>
#include <cstdlib>

#include "audio.h"
#include "platform/platform.h"
#include "record.h"
#include "screenshot.h"
#include "trace.h"

int32_t releaseAll() {
    // Written out before anything else can go wrong on the way out.
    closeTrace();
    closeRecord();
    finishScreenshots();
    closeAudio();
    platform::closeDisplay();
    return 1;
}

void fatalStop(const char* text) {
    releaseAll();
    if (text) {
        std::fprintf(stderr, "%s\n", text);
        if (!platform::isHeadless()) platform::showMessageBox("Message", text);
    }
    std::exit(exitCodeAfterRecord(1));
}
