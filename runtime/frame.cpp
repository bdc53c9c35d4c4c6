#include "frame.h"

#include <cstdio>
#include <cstdlib>

#include "fatal.h"
#include "pause_screen.h"
#include "png_writer.h"
#include "record.h"
#include "screenshot.h"
#include "trace.h"
#include "video.h"
#include "window.h"

namespace {

constexpr uint32_t kFramePeriod = 50;

struct HeadlessRun {
    int frames = 0;
    std::vector<Shot> shots;
};
HeadlessRun headlessRun;
bool startupMessagesHandled = false;
int frameIndex = 0;

void takeShots(int frame) {
    for (const Shot& shot : headlessRun.shots) {
        if (shot.frame != frame) continue;
        if (!writePng565(shot.path.c_str(), primarySurface.pixels))
            std::fprintf(stderr, "could not write %s\n", shot.path.c_str());
    }
}

// A headless run ends after its last frame like a normal program end.
[[noreturn]] void finishRun() {
    releaseAll();
    std::exit(exitCodeAfterRecord(0));
}

// While the window is away no frame runs: the clock, the flight and the
// blood stand still. The window shows the dimmed frame meanwhile (and is
// drawn again when exposed); messages are handled as they come.
void holdWhilePaused() {
    static Surface picture;
    composePausedPicture(primarySurface, picture);
    platform::presentFrame(picture.pixels);
    while (platform::paused()) {
        platform::Event message;
        if (platform::waitEvent(message, 100)) windowProc(message);
    }
    platform::presentFrame(primarySurface.pixels);
}

// Handles messages as they come until the frame's time is over.
void waitForFrameEnd(uint32_t frameStart) {
    for (;;) {
        handleWaitingMessages();
        const uint32_t now = platform::ticks();
        if (!(now < frameStart + kFramePeriod)) break;
        platform::Event message;
        if (platform::waitEvent(message, frameStart + kFramePeriod - now)) windowProc(message);
    }
    if (platform::paused()) holdWhilePaused();
}

} // namespace

void planHeadlessRun(int frames, std::vector<Shot> shots) {
    headlessRun.frames = frames;
    headlessRun.shots = std::move(shots);
}

uint32_t readTimer() {
    if (!startupMessagesHandled) {
        startupMessagesHandled = true;
        handleWaitingMessages();
    }
    return platform::ticks();
}

void endFrame(uint32_t frameStart) {
    // The frame has read its input: releases held back for it may follow.
    platform::frameSeen();
    if (tracing()) writeTraceLine(frameIndex);
    flipFrame();
    setScreenshotSource(primarySurface.pixels);
    if (platform::isHeadless()) {
        takeShots(frameIndex);
        if (frameIndex + 1 >= headlessRun.frames) finishRun();
    }
    platform::beginNextFrame();
    recordFrameEnd();
    ++frameIndex;
    if (!platform::isHeadless()) programIdle();
    waitForFrameEnd(frameStart);
}
