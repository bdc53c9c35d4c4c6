#include "frame.h"

#include <cstdio>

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

// The program the backend drives, and where its frames stand.
struct Loop {
    FrameFunction frame = nullptr;
    void* state = nullptr;
    uint32_t frameStart = 0;
    // A machine that calls back: when the next frame is due. Frames keep
    // their own schedule (20 a second however the callbacks fall); one more
    // than a frame late (a pause, a busy machine) starts the schedule anew.
    uint32_t nextDue = kFramePeriod;
    bool pauseShown = false;
};
Loop loop;

void takeShots(int frame) {
    for (const Shot& shot : headlessRun.shots) {
        if (shot.frame != frame) continue;
        if (!writePng565(shot.path.c_str(), primarySurface.pixels))
            std::fprintf(stderr, "could not write %s\n", shot.path.c_str());
    }
}

// While the window is away it shows the frame dimmed with "PAUSED"; when it
// is back, the frame again.
void showPaused(bool paused) {
    static Surface picture;
    if (paused == loop.pauseShown) return;
    loop.pauseShown = paused;
    if (paused) {
        composePausedPicture(primarySurface, picture);
        platform::presentFrame(picture.pixels);
    } else {
        platform::presentFrame(primarySurface.pixels);
    }
}

// While the window is away no frame runs: the clock, the flight and the
// blood stand still. Messages are handled as they come.
void holdWhilePaused() {
    showPaused(true);
    while (platform::paused() && !runEnded()) {
        platform::Event message;
        if (platform::waitEvent(message, 100)) windowProc(message);
    }
    if (!runEnded()) showPaused(false);
}

bool runFrame(void*) {
    loop.frameStart = readTimer();
    if (!runEnded()) loop.frame(loop.state, loop.frameStart);
    endFrame();
    return !runEnded();
}

void idleTurn(void*) {
    if (!runEnded() && platform::showsFrames()) programIdle();
}

bool waitFrame(void*) {
    waitForFrameEnd(loop.frameStart);
    return !runEnded();
}

// A machine that calls back: messages as they come, and a frame once its
// time has come and the window is not away (or to end the run). A callback
// comes about every 16.7 ms, so "50 ms after the last frame's start" would
// often wait for a fourth one (66.7 ms); due times 50 ms apart keep 20
// frames a second.
bool pollFrame(void*) {
    handleWaitingMessages();
    if (runEnded()) return true;
    showPaused(platform::paused());
    if (loop.pauseShown) return false;
    const uint32_t now = platform::ticks();
    const int32_t late = int32_t(now - loop.nextDue);
    if (late < 0) return false;
    loop.nextDue = late < int32_t(kFramePeriod) ? loop.nextDue + kFramePeriod : now + kFramePeriod;
    return true;
}

} // namespace

void planHeadlessRun(int frames, std::vector<Shot> shots) {
    headlessRun.frames = frames;
    headlessRun.shots = std::move(shots);
}

platform::LoopHooks frameLoop(FrameFunction frame, void* state) {
    loop.frame = frame;
    loop.state = state;
    platform::LoopHooks hooks;
    hooks.frame = runFrame;
    hooks.waitFrameEnd = waitFrame;
    hooks.poll = pollFrame;
    hooks.idle = idleTurn;
    return hooks;
}

uint32_t readTimer() {
    if (!startupMessagesHandled) {
        startupMessagesHandled = true;
        handleWaitingMessages();
    }
    return platform::ticks();
}

void endFrame() {
    // A run ended within the frame: nothing of it is traced or shown.
    if (runEnded()) return;
    // The frame has read its input: releases held back for it may follow.
    platform::frameSeen();
    if (tracing()) writeTraceLine(frameIndex);
    flipFrame();
    setScreenshotSource(primarySurface.pixels);
    if (headlessRun.frames > 0) {
        takeShots(frameIndex);
        // A headless run ends after its last frame like a normal program end.
        if (frameIndex + 1 >= headlessRun.frames) return endRun(0);
    }
    platform::beginNextFrame();
    recordFrameEnd();
    ++frameIndex;
}

void waitForFrameEnd(uint32_t frameStart) {
    for (;;) {
        handleWaitingMessages();
        if (runEnded()) return;
        const uint32_t now = platform::ticks();
        if (!(now < frameStart + kFramePeriod)) break;
        platform::Event message;
        if (platform::waitEvent(message, frameStart + kFramePeriod - now)) windowProc(message);
    }
    if (platform::paused()) holdWhilePaused();
}
