/*
 * Turns the command line shared by both programs into RunOptions and prepares the run from them.
 * parseCommandLine handles flags itself and hands options with values to takeValue. startRun then
 * settles settings and language, makes output paths absolute, loads the script, fixes the seed,
 * picks the backend, changes into the data folder and opens trace and record. Paths are anchored
 * before the working folder changes, and the seed is settled before the record writes its first
 * line. programMain wraps this with UTF-8 arguments and hands the frames to the backend.
 */
#include "run.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "fatal.h"
#include "platform/machine.h"
#include "player_folder.h"
#include "record.h"
#include "script.h"
#include "trace.h"

namespace fs = std::filesystem;

namespace {

bool parseNumber(const char* text, long long low, long long high, long long& value) {
    char* end = nullptr;
    // Base 0 accepts prefixes: "0x10" reads as 16 and "010" as 8 (octal).
    value = std::strtoll(text, &end, 0);
    // end != text rejects an empty string, and *end == '\0' rejects trailing text such as "12px".
    // An out-of-range value clamped by strtoll also fails the bound check.
    return end != text && *end == '\0' && value >= low && value <= high;
}

bool parseShot(const std::string& arg, Shot& shot) {
    const size_t colon = arg.find(':');
    long long frame;
    // A missing colon or nothing after it fails: "30:" is rejected, while "30:a.png" gives frame
    // 30 and path "a.png".
    if (colon == std::string::npos || colon + 1 >= arg.size()) return false;
    // Only the text before the first colon is the frame, so a path holding colons after it stays
    // whole.
    if (!parseNumber(arg.substr(0, colon).c_str(), 0, 1LL << 30, frame)) return false;
    shot = {int(frame), arg.substr(colon + 1)};
    return true;
}

// Options that take a value; false with a message when it is bad.
bool takeValue(const std::string& name, const char* value, RunOptions& o, std::string& error) {
    long long n;
    bool ok = true;
    if (name == "--scale") {
        // The comma expression stores the scale only when parsing succeeded and still yields true.
        ok = parseNumber(value, 1, 16, n) && (o.display.scale = int(n), true);
        o.settings.given.windowSize = true; // the window's size from the scale, not the settings
    } else if (name == "--mouse-speed") {
        char* end = nullptr;
        const float f = std::strtof(value, &end);
        // *value rejects an empty string, for which strtof would leave end on the terminator and
        // pass the check below.
        ok = *value && *end == '\0' && f >= 0.25f && f <= 4.0f;
        if (ok) o.settings.values.mouseSpeed = f, o.settings.given.mouseSpeed = true;
    } else if (name == "--volume")
        ok = parseNumber(value, 0, 100, n) &&
             (o.settings.values.volume = int(n), o.settings.given.volume = true);
    else if (name == "--settings")
        o.settings.file = value;
    else if (name == "--frames")
        ok = parseNumber(value, 1, 1LL << 30, n) && (o.frames = int(n), true);
    else if (name == "--seed")
        ok = parseNumber(value, 0, 0xFFFFFFFFLL, n) && (o.seed = uint32_t(n), o.seedGiven = true);
    else if (name == "--script")
        o.script = value;
    else if (name == "--trace")
        o.trace = value;
    else if (name == "--record")
        o.record = value;
    else if (name == "--data")
        o.dataDir = value;
    else if (name == "--lang")
        ok = parseLanguage(value, o.language) && (o.settings.values.language = o.language, true) &&
             (o.settings.given.language = true);
    else if (name == "--shot") {
        Shot shot;
        ok = parseShot(value, shot);
        if (ok) o.shots.push_back(shot);
    } else {
        error = "unknown option " + name;
        return false;
    }
    // Every failed value gets this one message form, naming the option and the text given.
    if (!ok) error = "bad value for " + name + ": " + value;
    return ok;
}

bool failStart(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    return false;
}

bool loadScript(const std::string& path, InputScript& script) {
    if (path.empty()) return true;
    std::string error;
    // failStart prints and returns false, so the message is printed only when reading the script
    // failed.
    return readScript(path, script, error) || failStart(error);
}

// A seed on the command line wins over the script's: the same input can be
// tried with another seed.
void settleSeed(RunOptions& o, const InputScript& script) {
    if (o.seedGiven) return;
    // With no seed on the command line or in the script, the current time is used, so such runs
    // differ.
    o.seed = script.seedGiven ? script.seed : static_cast<uint32_t>(std::time(nullptr));
    o.seedGiven = true;
}

// A UTF-8 path made absolute, still UTF-8.
std::string absoluteUtf8(const std::string& path) {
    std::error_code ec;
    return fs::absolute(fs::u8path(path), ec).u8string();
}

// Output paths given relative to where the program was started stay so
// after the change into the data folder.
void anchorOutputs(RunOptions& o) {
    if (!o.trace.empty()) o.trace = absoluteUtf8(o.trace);
    if (!o.record.empty()) o.record = absoluteUtf8(o.record);
    for (Shot& shot : o.shots) shot.path = absoluteUtf8(shot.path);
    if (!o.script.empty()) o.script = absoluteUtf8(o.script);
}

bool enterDataFolder(const RunOptions& o, const char* argv0) {
    std::string dir = o.dataDir, error;
    // A --data folder is used as given, without checking that it holds the data set.
    const bool chosen = dir.empty();
    if (chosen && !chooseDataFolder(platform::programFolder(argv0), dir, error)) return failStart(error);
    std::error_code ec;
    // UTF-8, as the machine names folders and as the command line comes.
    fs::current_path(fs::u8path(dir), ec);
    if (ec) return failStart("cannot use the data folder " + dir + ": " + ec.message());
    // "." is the data folder just entered; the count of removed files is not used.
    sweepStaleTemporaries(".");
    return true;
}

} // namespace

bool parseCommandLine(int argc, char** argv, RunOptions& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h")
            o.help = true;
        else if (arg == "--version")
            o.version = true;
        else if (arg == "--headless")
            o.headless = true;
        else if (arg == "--windowed")
            o.display.windowed = true, o.settings.values.fullscreen = false,
            o.settings.given.fullscreen = true;
        else if (arg == "--integer-scale")
            o.display.integerScale = o.settings.values.integerScale = o.settings.given.integerScale = true;
        else if (arg == "--mute")
            o.settings.values.muted = true, o.settings.given.muted = true;
        else if (arg == "--no-settings")
            o.settings.none = true;
        else if (i + 1 < argc && arg.rfind("--", 0) == 0) {
            // Any "--" argument followed by another one takes that as its value, and takeValue
            // rejects unknown names. A valued option given last, such as a trailing "--scale",
            // falls to the error below.
            if (!takeValue(arg, argv[++i], o, error)) return false;
        } else {
            error = "unknown or incomplete option " + arg;
            return false;
        }
    }
    // frames starts at -1, so --headless without --frames fails here.
    if (o.headless && o.frames < 1) {
        error = "--headless needs --frames N";
        return false;
    }
    if (!o.headless && (!o.shots.empty() || o.frames > 0)) {
        error = "--frames and --shot need --headless";
        return false;
    }
    // Checked last, once both --record and --script are known, whatever their order on the line.
    return recordSparesScript(o.record, o.script, error);
}

std::string usageText(const char* program, bool withSeed) {
    const std::string seed = withSeed ? " [--seed S]" : "";
    return std::string("usage: ") + program + " [--windowed] [--scale N] [--integer-scale] [--data DIR]" +
           seed + " [--lang en|ja] [--record FILE] [--script FILE] [--trace FILE] [--help]" +
           " [--version]\n" + "       " + program + " ... [--mouse-speed F] [--volume N] [--mute]" +
           " [--settings FILE | --no-settings]\n" + "       " + program +
           " --headless --frames N [--script FILE] [--trace FILE] [--shot F:FILE.png]..." + " [--data DIR]" +
           seed + " [--lang en|ja] [--record FILE]\n";
}

// The settings file and the command line settle the display and the
// language the run starts with.
void settleSettings(RunOptions& run) {
    const Settings s = startSettings(run.settings, run.headless);
    run.language = s.language;
    // The display is overwritten from the merged settings, so --windowed counts here only through
    // the settings it marked as given.
    run.display.windowed = !s.fullscreen;
    run.display.integerScale = s.integerScale;
    run.display.width = s.windowWidth;
    run.display.height = s.windowHeight;
}

bool startRun(RunOptions& run, const char* argv0) {
    resetRunEnd();
    settleSettings(run);
    setLanguage(run.language);
    // Must run before enterDataFolder changes the working folder, or relative output paths would
    // land in the data folder.
    anchorOutputs(run);
    InputScript script;
    if (!loadScript(run.script, script)) return false;
    // Settled before the script's events are moved away on the next line, while script.seed is
    // still at hand.
    settleSeed(run, script);
    if (!platform::chooseBackend(run.headless, std::move(script.events), !run.script.empty()))
        return failStart("this build has no display: run it with --headless");
    applySettings();
    if (run.headless) planHeadlessRun(run.frames, run.shots);
    // Trace and record are opened only after this, at their already absolute paths.
    if (!enterDataFolder(run, argv0)) return false;
    if (!run.trace.empty() && !openTrace(run.trace.c_str()))
        return failStart("cannot write the trace " + run.trace);
    // run.seed is final here, so the record's first line holds the seed this run really used.
    if (!run.record.empty() && !openRecord(run.record.c_str(), run.seed))
        return failStart("cannot write the record " + run.record);
    return true;
}

int programMain(int argc, char** argv, const char* name, bool takesSeed, const Program& program) {
    // The arguments as UTF-8 (argv may be in a narrower code page).
    std::vector<std::string> arguments = platform::commandLineArguments(argc, argv);
    std::vector<char*> pointers;
    // The pointers point into `arguments`, which must outlive every use of argv below; it lives
    // until the function returns.
    for (std::string& argument : arguments) pointers.push_back(&argument[0]);
    pointers.push_back(nullptr);
    argc = int(arguments.size());
    argv = pointers.data();
    RunOptions options;
    std::string error;
    if (!parseCommandLine(argc, argv, options, error)) {
        std::fprintf(stderr, "%s\n%s", error.c_str(), usageText(name, takesSeed).c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(usageText(name, takesSeed).c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("%s %s\n", name, QMX_VERSION); // QMX_VERSION: the project's, set by the build
        return 0;
    }
    // argv[0] comes from the converted list, so the program folder is found from its UTF-8 form.
    if (!startRun(options, argv[0])) return 1;
    program.start(program.state, options);
    // A machine that calls the program back returns from drive at once and
    // runs the frames later; the run's records stay alive for it.
    if (!runEnded()) platform::drive(frameLoop(program.frame, program.state));
    // Read after drive returns; for a backend that calls back later, this is the code as it stands
    // when drive returns.
    return runExitCode();
}
