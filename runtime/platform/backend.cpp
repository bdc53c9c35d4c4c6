// Chooses the backend once at start-up and hands every call to it.
#include "platform/backends.h"

namespace platform {

namespace {
bool gHeadless = false;
} // namespace

void useHeadless(std::vector<ScriptedEvent> script) {
    gHeadless = true;
    headless::start(std::move(script));
}

bool isHeadless() { return gHeadless; }

void replayScript(std::vector<ScriptedEvent> script) {
    if (!gHeadless) sdl::replayScript(std::move(script));
}

bool openDisplay(const DisplayOptions& options, std::string& error) {
    return gHeadless ? true : sdl::openDisplay(options, error);
}

void presentFrame(const uint16_t* pixels) {
    if (!gHeadless) sdl::presentFrame(pixels);
}

void setWindowTitle(const char* utf8) {
    if (!gHeadless) sdl::setWindowTitle(utf8);
}

bool paused() { return gHeadless ? false : sdl::paused(); }

void frameSeen() {
    if (!gHeadless) sdl::frameSeen();
}

bool waitEvent(Event& event, uint32_t timeoutMs) {
    return gHeadless ? headless::waitEvent(event, timeoutMs) : sdl::waitEvent(event, timeoutMs);
}

uint32_t ticks() { return gHeadless ? headless::ticks() : sdl::ticks(); }

void beginNextFrame() { gHeadless ? headless::beginNextFrame() : sdl::beginNextFrame(); }

bool showMessageBox(const char* caption, const char* text) {
    return gHeadless ? false : sdl::showMessageBox(caption, text);
}

void closeDisplay() {
    if (!gHeadless) sdl::closeDisplay();
}

bool openAudio(int voiceCount) {
    return gHeadless ? headless::openAudio(voiceCount) : sdl::openAudio(voiceCount);
}

bool loadVoice(int index, const PcmFormat& format, const unsigned char* data, std::size_t size) {
    return gHeadless ? headless::loadVoice(index, format, size) : sdl::loadVoice(index, format, data, size);
}

bool playVoice(int index) { return gHeadless ? headless::playVoice(index) : sdl::playVoice(index); }

void closeAudio() { gHeadless ? headless::closeAudio() : sdl::closeAudio(); }

} // namespace platform
