// The command line both programs share and the set-up it asks for: backend
// choice, input script (headless, or replayed in the window), trace,
// screenshots, the record of a live run, data folder, random seed, language.
// programMain is each program's whole main(): it parses the command line,
// sets up the run, starts the program and lets the backend drive its frames.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "frame.h"
#include "language.h"
#include "platform/platform.h"

struct RunOptions {
    bool headless = false;
    platform::DisplayOptions display;
    int frames = -1;    // headless: number of frames to run
    std::string script; // headless input, or a replay in the window
    std::string trace;
    std::string record; // the live run's input, written as a script
    std::vector<Shot> shots;
    std::string dataDir;
    // --seed; after startRun, the run's seed: --seed, else the script's
    // "0 seed S", else the time.
    bool seedGiven = false;
    uint32_t seed = 0;
    bool help = false;
    bool version = false; // --version: print the program's version and end
    Language language = Language::Japanese;
};

// False with a message when the command line is not understood.
bool parseCommandLine(int argc, char** argv, RunOptions& options, std::string& error);
std::string usageText(const char* program, bool withSeed);

// Sets the language, chooses the backend, loads the script (headless, or to
// replay in the window), settles the seed, opens the trace and the record,
// plans the frames and screenshots of a headless run and changes into the
// data folder (--data, else the current folder if it holds the data set,
// else the "data" folder beside the program, else for an installed program
// the player's folder; see player_folder.h). False after a message on
// stderr when any of it fails.
bool startRun(RunOptions& options, const char* argv0);

// A program as the runtime runs it: its state record, its start-up (given
// the run's options) and its frame. The record lives as long as the run.
struct Program {
    void* state = nullptr;
    void (*start)(void* state, const RunOptions& options) = nullptr;
    FrameFunction frame = nullptr;
};

// main() of a program: --help prints the usage, --version the program's name
// and version (both exit 0), a command line not understood prints the usage
// on stderr (exit 2); otherwise the run is set up (exit 1 when that fails),
// the program started and its frames driven by the backend until the run
// ends; the run's exit code is returned (0 after a headless run, 1 after
// Escape, Pause, close or a fatal stop). `takesSeed`: the program has a
// random seed (--seed).
int programMain(int argc, char** argv, const char* name, bool takesSeed, const Program& program);
