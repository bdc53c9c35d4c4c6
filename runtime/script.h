// The input script: one event per line, "<frame> <event> [args]", '#'
// starts a comment; "0 seed S" fixes the random seed. Read once by startRun
// (a headless run, or a replay in the window); written line by line by the
// record of a live run.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"

// The bounds of a script from outside: a longer file or line is refused
// with a message before it is parsed (a valid line needs under 50 bytes; a
// comment may take the rest of the line).
constexpr std::size_t kMaxScriptBytes = std::size_t(64) << 20;
constexpr std::size_t kMaxScriptLine = 4096;

// A whole script: its events and the seed its "0 seed S" line gives.
struct InputScript {
    std::vector<platform::ScriptedEvent> events;
    bool seedGiven = false;
    uint32_t seed = 0;
};

// False with a message naming the line when the script is not understood.
// A seed line belongs to frame 0 and comes at most once.
bool parseScript(const std::string& text, InputScript& script, std::string& error);
// Reads the script file within its bounds and parses it; false with a
// message naming the file or the line. A regular file is refused by its size
// before it is read; any other stream (a pipe) as soon as it passes a bound.
bool readScript(const std::string& path, InputScript& script, std::string& error);
// The same, for the events alone (a seed line is understood and left out).
bool parseScript(const std::string& text, std::vector<platform::ScriptedEvent>& events, std::string& error);

// The script line of one event ("12 press left", "3 keydown 0x7B"), without
// its line end; false for an event that no script line tells.
bool scriptLine(int frame, const platform::Event& event, std::string& line);
// The seed line, "0 seed S".
std::string seedLine(uint32_t seed);
