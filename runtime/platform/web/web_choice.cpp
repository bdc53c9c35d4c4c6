// Chooses the backend once at start-up in the browser build (headless for
// --headless, as under node in the replay check; else the page) and hands
// every call to it. Takes the place of backend.cpp in that build.
#include "platform/backends.h"
#include "platform/web/web_backend.h"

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
    if (!gHeadless) web::replayScript(std::move(script));
}

bool openDisplay(const DisplayOptions& options, std::string& error) {
    return gHeadless ? true : web::openDisplay(options, error);
}

void presentFrame(const uint16_t* pixels) {
    if (!gHeadless) web::presentFrame(pixels);
}

bool paused() { return gHeadless ? false : web::paused(); }

void frameSeen() {
    if (!gHeadless) web::frameSeen();
}

bool waitEvent(Event& event, uint32_t timeoutMs) {
    return gHeadless ? headless::waitEvent(event, timeoutMs) : web::waitEvent(event, timeoutMs);
}

uint32_t ticks() { return gHeadless ? headless::ticks() : web::ticks(); }

void beginNextFrame() { gHeadless ? headless::beginNextFrame() : web::beginNextFrame(); }

bool showMessageBox(const char* caption, const char* text) {
    return gHeadless ? false : web::showMessageBox(caption, text);
}

void closeDisplay() {
    if (!gHeadless) web::closeDisplay();
}

bool openAudio(int voiceCount) {
    return gHeadless ? headless::openAudio(voiceCount) : web::openAudio(voiceCount);
}

bool loadVoice(int index, const PcmFormat& format, const unsigned char* data, std::size_t size) {
    return gHeadless ? headless::loadVoice(index, format, size) : web::loadVoice(index, format, data, size);
}

bool playVoice(int index) { return gHeadless ? headless::playVoice(index) : web::playVoice(index); }

void closeAudio() { gHeadless ? headless::closeAudio() : web::closeAudio(); }

std::string programFolder(const char*) { return "/"; }

} // namespace platform
