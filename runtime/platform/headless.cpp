// The headless backend: a virtual clock, device events from the input
// script, and voices that exist only for their length.
#include "platform/backends.h"
#include "platform/script_feed.h"
#include "platform/voice_clock.h"

namespace platform::headless {

namespace {
struct State {
    ScriptFeed script;
    uint32_t clockMs = 0;
    VoiceClock voices;
};

State& state() {
    static State s;
    return s;
}
} // namespace

void start(std::vector<ScriptedEvent> script) {
    State& s = state();
    s = State();
    s.script.start(std::move(script));
}

bool waitEvent(Event& event, uint32_t timeoutMs) {
    State& s = state();
    if (s.script.next(event)) return true;
    s.clockMs += timeoutMs;
    return false;
}

uint32_t ticks() { return state().clockMs; }

void beginNextFrame() { state().script.nextFrame(); }

bool openAudio(int voiceCount) {
    state().voices.reset(voiceCount);
    return true;
}

bool loadVoice(int index, const PcmFormat& format, std::size_t size) {
    uint32_t lengthMs = 0;
    return pcmLengthMs(format, size, lengthMs) && state().voices.load(index, lengthMs);
}

bool playVoice(int index) { return state().voices.play(index, ticks()); }

void closeAudio() { state().voices.reset(0); }

} // namespace platform::headless
