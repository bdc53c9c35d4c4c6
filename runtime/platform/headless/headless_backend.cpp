// The headless backend: a virtual clock, device events from the input
// script, voices that exist only for their length, and no display.
#include "platform/common/blocking_driver.h"
#include "platform/common/script_feed.h"
#include "platform/common/voice_clock.h"

namespace platform {

namespace headless {
namespace {

// All headless state lives in this one object, which start rebuilds.
struct State {
    ScriptFeed script;
    uint32_t clockMs = 0;
    VoiceClock voices;
};

State& state() {
    static State s;
    return s;
}

// The flag is ignored. The fresh State puts the clock back at 0 and leaves no voices before the
// script is fed.
void start(std::vector<ScriptedEvent> script, bool) {
    State& s = state();
    s = State();
    s.script.start(std::move(script));
}

// There is no display: opening succeeds, and the other display calls do nothing.
bool openDisplay(const DisplayOptions&, std::string&) { return true; }
void presentFrame(const uint16_t*) {}
void setTitle(const char*) {}
bool paused() { return false; }
void frameSeen() {}

// The clock moves only when no event is due, and then by the whole timeout. With three events due,
// three calls hand them out at the same time, and the fourth adds timeoutMs.
bool waitEvent(Event& event, uint32_t timeoutMs) {
    State& s = state();
    if (s.script.next(event)) return true;
    s.clockMs += timeoutMs;
    return false;
}

uint32_t ticks() { return state().clockMs; }
void beginNextFrame() { state().script.nextFrame(); }
// No one can answer a message box here, so this always gives false.
bool showMessageBox(const char*, const char*) { return false; }
void closeDisplay() {}

bool openAudio(int voiceCount) {
    state().voices.reset(voiceCount);
    return true;
}

// The sample bytes are not needed; only the length they would last is kept.
bool loadVoice(int index, const PcmFormat& format, const unsigned char*, std::size_t size) {
    uint32_t lengthMs = 0;
    return pcmLengthMs(format, size, lengthMs) && state().voices.load(index, lengthMs);
}

// "Still sounding" is judged against the virtual clock, so it depends only on the waits made so
// far.
bool playVoice(int index) { return state().voices.play(index, ticks()); }
void closeAudio() { state().voices.reset(0); }

} // namespace
} // namespace headless

// The initialiser is positional: each entry must stand in the place of its member in Backend.
extern const Backend headlessBackend = {
    "headless",
    false,
    headless::start,
    headless::openDisplay,
    headless::presentFrame,
    headless::setTitle,
    headless::paused,
    headless::frameSeen,
    headless::waitEvent,
    headless::ticks,
    headless::beginNextFrame,
    headless::showMessageBox,
    headless::closeDisplay,
    headless::openAudio,
    headless::loadVoice,
    headless::playVoice,
    headless::closeAudio,
    driveBlocking,
};

} // namespace platform
