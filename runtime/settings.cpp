/*
 * Keeps one run's settings in the single run record: startSettings resets it, reads the file and
 * lays the command line over it; applySettings and settingsDisplayOpened follow once the backend
 * and display exist; settingsKey changes settings in play; finishSettings stores the display's
 * final state and writes the file. run.current is what the run uses and run.file.settings what is
 * written, so a command-line value can drive the run without entering the file. While run.active
 * is false the later calls do nothing.
 */
#include "settings.h"

#include <cstdio>
#include <filesystem>
#include <vector>

#include "notice.h"
#include "platform/machine.h"
#include "platform/platform.h"

namespace vk = platform::vk;

namespace {

// Far more than a settings file ever holds; anything larger is not one.
constexpr std::size_t kMaxSettingsBytes = 64 * 1024;
// The notices' line for the settings (the lowest is the program's own).
constexpr int kSettingsNoticeLine = kNoticeLines - 1;

struct RunSettings {
    bool active = false;
    std::string path;
    SettingsFile file;               // what is written back
    Settings current;                // what the run uses
    platform::DisplayOptions opened; // the display as it was opened
    bool displayKnown = false;
    // The text last read or written; finishSettings writes only when the formatted file differs
    // from it, so with no file yet it starts empty and the first finish writes one.
    std::string read; // the file's text as read
};
RunSettings run;

std::string defaultPath() {
    std::string folder, error;
    // With no config folder the path is empty and nothing is read or written.
    if (!platform::userConfigFolder(folder, error)) return "";
    return (std::filesystem::u8path(folder) / "qmx" / "settings.ini").u8string();
}

void readFile() {
    std::vector<unsigned char> bytes;
    const platform::ReadResult result = platform::readWholeFile(run.path, bytes, kMaxSettingsBytes);
    // A missing file is the normal first run and gives no warning; any other failure warns and
    // leaves the defaults.
    if (result == platform::ReadResult::cannotOpen && !platform::fileStatus(run.path).exists) return;
    if (result != platform::ReadResult::ok) {
        std::fprintf(stderr, "settings %s cannot be read: the defaults are used\n", run.path.c_str());
        return;
    }
    std::string problems;
    run.read.assign(bytes.begin(), bytes.end());
    // The settings that did parse are kept; only the named keys fall back to defaults.
    run.file = parseSettings(run.read, problems);
    if (!problems.empty())
        std::fprintf(stderr, "settings %s: %s not understood: the defaults are used for them\n",
                     run.path.c_str(), problems.c_str());
}

// The command line wins for the run; a setting the file lacks is kept too.
void takeCommandLine(const Settings& line, const SettingsGiven& given) {
    // Each given setting goes into the run, and into the kept copy only when the file lacked the
    // key: with volume = 40 in the file and 70 on the command line, the run plays at 70 and the
    // file keeps 40. The window size reaches only the run.
    Settings& now = run.current;
    Settings& kept = run.file.settings;
    const SettingsGiven had = run.file.given;
    if (given.mouseSpeed)
        now.mouseSpeed = line.mouseSpeed,
        kept.mouseSpeed = had.mouseSpeed ? kept.mouseSpeed : line.mouseSpeed;
    if (given.volume) now.volume = line.volume, kept.volume = had.volume ? kept.volume : line.volume;
    if (given.muted) now.muted = line.muted, kept.muted = had.muted ? kept.muted : line.muted;
    if (given.fullscreen)
        now.fullscreen = line.fullscreen,
        kept.fullscreen = had.fullscreen ? kept.fullscreen : line.fullscreen;
    if (given.windowSize) now.windowWidth = line.windowWidth, now.windowHeight = line.windowHeight;
    if (given.integerScale)
        now.integerScale = line.integerScale,
        kept.integerScale = had.integerScale ? kept.integerScale : line.integerScale;
    if (given.language)
        now.language = line.language, kept.language = had.language ? kept.language : line.language;
}

void save() {
    if (!run.active || run.path.empty()) return;
    std::error_code ec;
    // A failure to create the folder is ignored here; replaceFile then fails and the warning below
    // is printed.
    std::filesystem::create_directories(std::filesystem::u8path(run.path).parent_path(), ec);
    const std::string text = formatSettings(run.file);
    // run.read follows a successful write, so finishSettings does not write the same text again.
    if (platform::replaceFile(run.path, text.data(), text.size()))
        run.read = text;
    else
        std::fprintf(stderr, "could not write the settings %s (the file on disk is unchanged)\n",
                     run.path.c_str());
}

void tell(const std::string& text) { showNotice(kSettingsNoticeLine, text.c_str()); }

// Muted gives volume 0 while the stored volume is kept for unmuting.
int volumeNow() { return run.current.muted ? 0 : run.current.volume; }

} // namespace

Settings startSettings(const SettingsOptions& options, bool headless) {
    run = RunSettings();
    run.current = Settings();
    // Headless runs have no settings; --no-settings keeps the keys but no file.
    run.active = !headless;
    if (run.active && !options.none) {
        // With options.none the run stays active with an empty path, so the keys still work but
        // save and finishSettings write nothing.
        run.path = options.file.empty() ? defaultPath() : options.file;
        if (!run.path.empty()) readFile();
        run.current = run.file.settings;
    }
    // Runs in every case, so even a headless run takes the command line over the defaults.
    takeCommandLine(options.values, options.given);
    return run.current;
}

void applySettings() {
    if (!run.active) return;
    platform::setMouseSpeed(run.current.mouseSpeed);
    platform::setVolume(volumeNow());
}

void settingsDisplayOpened() { run.displayKnown = run.active && platform::currentDisplay(run.opened); }

bool settingsKey(int code) {
    if (!run.active) return false;
    Settings& now = run.current;
    Settings& kept = run.file.settings;
    char text[48];
    if (code == vk::F5 || code == vk::F6) {
        // Both copies change, so a key press is saved even for a setting the command line gave.
        // From 1.0, F6 gives 1.25.
        now.mouseSpeed = kept.mouseSpeed = nextMouseSpeed(now.mouseSpeed, code == vk::F6 ? 1 : -1);
        platform::setMouseSpeed(now.mouseSpeed);
        std::snprintf(text, sizeof text, "mouse speed %g", double(now.mouseSpeed));
    } else if (code == vk::F7 || code == vk::F8) {
        // Steps of 10 clamped to 0 to 100: 95 with F8 gives 100. Changing the volume also unmutes.
        const int volume = now.volume + (code == vk::F8 ? 10 : -10);
        now.volume = kept.volume = volume < 0 ? 0 : volume > 100 ? 100 : volume;
        now.muted = kept.muted = false;
        std::snprintf(text, sizeof text, "volume %d", now.volume);
    } else if (code == vk::M) {
        now.muted = kept.muted = !now.muted;
        std::snprintf(text, sizeof text, "%s", now.muted ? "sound off" : "sound on");
    } else {
        return false;
    }
    // Set for every settings key, the speed keys included.
    platform::setVolume(volumeNow());
    tell(text);
    save();
    return true;
}

void finishSettings() {
    if (!run.active) return;
    platform::DisplayOptions now;
    if (run.displayKnown && platform::currentDisplay(now)) {
        Settings& kept = run.file.settings;
        // Only what changed since opening is stored, so a display chosen on the command line is
        // not written back unless the player altered it.
        if (now.windowed != run.opened.windowed) kept.fullscreen = !now.windowed;
        if (now.width > 0 && (now.width != run.opened.width || now.height != run.opened.height))
            kept.windowWidth = now.width, kept.windowHeight = now.height;
    }
    // A new file, a setting it lacked, or a change: written whole.
    if (!run.path.empty() && formatSettings(run.file) != run.read) save();
    // Later calls to settingsKey and finishSettings do nothing until startSettings runs again.
    run.active = false;
}

const std::string& settingsPath() { return run.path; }
