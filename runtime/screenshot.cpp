// F12's screenshots (see screenshot.h): the press copies the frame, a writer
// in the background encodes and names it.
#include "screenshot.h"

#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "model/screen.h"
#include "platform/machine.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kFramePixels = std::size_t(kScreenWidth) * kScreenHeight;
// Names tried for one second's shots before giving up (a folder flooded by
// other programs).
constexpr int kMaxSuffix = 10000;

// A shot: the frame's copy and the time of the press that asked for it.
struct Shot {
    std::vector<uint16_t> pixels;
    std::time_t taken = 0;
};

struct Shots {
    const uint16_t* source = nullptr;
    std::mutex lock;
    std::condition_variable wake;
    Shot waiting; // the one shot waiting for the writer
    bool hasWaiting = false;
    bool busy = false; // the writer is writing a shot
    bool stopping = false;
    Shot writing; // the writer's own, never touched by the frame
    platform::Thread* writer = nullptr;
    bool started = false; // the writer was asked for (or found missing)
};
Shots shots;

std::string timeStamp(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d_%H-%M-%S", &local);
    return text;
}

// Writes the shot; a line on stdout names the file, or one on stderr tells
// why there is none.
void writeShot(const Shot& shot) {
    std::string path;
    if (!writeScreenshot(shot.pixels.data(), shot.taken, path)) {
        std::fprintf(stderr, "could not write the screenshot %s\n", path.c_str());
        return;
    }
    std::printf("screenshot %s\n", path.c_str());
    std::fflush(stdout);
}

// The writer: takes the waiting shot, writes it, waits for the next. At the
// end a shot still waiting is written when it is the only one (the last
// press before the program ended); one waiting behind a shot being written
// is the tail of a burst and is dropped, so the end waits for one shot at most.
void writeShots(void*) {
    std::unique_lock<std::mutex> held(shots.lock);
    for (;;) {
        shots.wake.wait(held, [] { return shots.hasWaiting || shots.stopping; });
        if (!shots.hasWaiting) return;
        std::swap(shots.writing, shots.waiting);
        shots.hasWaiting = false;
        shots.busy = true;
        held.unlock();
        writeShot(shots.writing);
        held.lock();
        shots.busy = false;
    }
}

} // namespace

bool writeScreenshot(const uint16_t* pixels, std::time_t when, std::string& path) {
    const fs::path folder = "screenshots";
    std::error_code ec;
    fs::create_directories(folder, ec);
    const std::string stamp = timeStamp(when);
    path = (folder / (stamp + ".png")).string();
    std::vector<unsigned char> png;
    if (ec || !platform::encodePng565(pixels, png)) return false;
    for (int n = 2; n <= kMaxSuffix; ++n) {
        // A name seen taken is passed over without writing; one that looks
        // free may still be taken meanwhile, which the call tells.
        if (!platform::fileStatus(path).exists) {
            bool taken = false;
            if (platform::createNewFile(path, png.data(), png.size(), taken)) return true;
            if (!taken) return false;
        }
        path = (folder / (stamp + "-" + std::to_string(n) + ".png")).string();
    }
    return false;
}

void setScreenshotSource(const uint16_t* pixels) { shots.source = pixels; }

void saveScreenshot() {
    if (!shots.source || shots.stopping) return;
    if (!shots.started) {
        shots.started = true;
        shots.waiting.pixels.resize(kFramePixels);
        shots.writing.pixels.resize(kFramePixels);
        shots.writer = platform::startThread(writeShots, nullptr);
    }
    if (!shots.writer) {
        // A machine without threads: the shot is written now.
        std::memcpy(shots.writing.pixels.data(), shots.source, kFramePixels * sizeof(uint16_t));
        shots.writing.taken = std::time(nullptr);
        writeShot(shots.writing);
        return;
    }
    {
        std::lock_guard<std::mutex> held(shots.lock);
        // Presses while a shot waits are one shot: a burst costs no frame.
        if (shots.hasWaiting || shots.stopping) return;
        std::memcpy(shots.waiting.pixels.data(), shots.source, kFramePixels * sizeof(uint16_t));
        shots.waiting.taken = std::time(nullptr);
        shots.hasWaiting = true;
    }
    shots.wake.notify_one();
}

void finishScreenshots() {
    if (!shots.writer) return;
    {
        std::lock_guard<std::mutex> held(shots.lock);
        shots.stopping = true;
        if (shots.busy) shots.hasWaiting = false;
    }
    shots.wake.notify_one();
    platform::joinThread(shots.writer);
    shots.writer = nullptr;
}
