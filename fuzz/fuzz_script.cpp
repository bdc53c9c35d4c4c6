// Fuzz target: the input script. The bytes are the script's text; every
// event the parser accepts must be told again by the record's script line
// as the same event (a recorded run replays as itself); then the events,
// ordered by frame as a run orders them, go frame by frame through the
// window's message handling into the key flags and the mouse device, which
// the frame's poll then reads. An event that ends the program (Escape,
// Pause, close, quit) ends the run.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "keys.h"
#include "mouse.h"
#include "script.h"
#include "window.h"

namespace {

using platform::Event;

bool sameEvent(const platform::ScriptedEvent& a, const platform::ScriptedEvent& b) {
    return a.frame == b.frame && a.event.kind == b.event.kind && a.event.slot == b.event.slot &&
           a.event.data == b.event.data && a.event.key == b.event.key;
}

// The record's line of the event, read back.
void checkRecordLine(const platform::ScriptedEvent& e) {
    std::string line, error;
    expect(scriptLine(e.frame, e.event, line), "a record line for every event a script gives");
    std::vector<platform::ScriptedEvent> again;
    expect(parseScript(line, again, error) && again.size() == 1 && sameEvent(again[0], e),
           "the record line to read back as the same event");
}

bool endsProgram(const Event& e) {
    return e.kind == Event::Close || e.kind == Event::Quit ||
           (e.kind == Event::KeyDown && (e.key == platform::vk::Escape || e.key == platform::vk::Pause));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    initMouse(MouseVariant::Game);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    InputScript script;
    std::string error;
    if (!parseScript(std::string(reinterpret_cast<const char*>(data), size), script, error)) {
        expect(!error.empty(), "a message for a script not understood");
        return 0;
    }
    std::vector<platform::ScriptedEvent>& events = script.events;
    for (const platform::ScriptedEvent& e : events) checkRecordLine(e);
    std::stable_sort(
        events.begin(), events.end(),
        [](const platform::ScriptedEvent& a, const platform::ScriptedEvent& b) { return a.frame < b.frame; });
    resetMouseDevice();
    keyState = KeyState{};
    for (std::size_t i = 0; i < events.size(); ++i) {
        expect(events[i].frame >= 0, "frames counted from 0");
        if (endsProgram(events[i].event)) break;
        windowProc(events[i].event);
        // The frame's poll, once its events are handled.
        if (i + 1 == events.size() || events[i + 1].frame != events[i].frame) pollMouse();
    }
    return 0;
}
