// The player's settings for the run (settings_file.h has the file): read
// once by startRun before anything else (not in a headless run, whose
// outcome they must not change; with --no-settings no file is read or
// written, the keys still work for the run), with the command
// line winning for the run; applied to the backend (mouse speed, volume) and
// to the display and language the run starts with; changed in play by keys
// that neither program reads (F5/F6 mouse speed, F7/F8 volume, M sound on or
// off), each told by a notice over the picture; written back atomically when
// one changes and by releaseAll at the end of the run, with the display as
// the player left it. A setting given on the command line is written only
// when the player changes it in play, or when the file did not have it yet.
#pragma once
#include <string>

#include "settings_file.h"

// What the command line says of the settings.
struct SettingsOptions {
    std::string file;  // --settings FILE; "" for the machine's own place
    bool none = false; // --no-settings
    Settings values;
    SettingsGiven given;
};

// Reads the file (a damaged one gives one warning on stderr and the
// defaults), lets the command line win, and returns what the run starts
// with; `headless`: nothing is read or written.
Settings startSettings(const SettingsOptions& options, bool headless);

// After the backend is chosen: its mouse speed and volume.
void applySettings();

// After the display is opened (initVideo): the display as it was opened, so
// that the end of the run can tell what the player changed.
void settingsDisplayOpened();

// A key-down in play: true when it was a settings key (then handled: the
// setting changed, told and written), false for any other key.
bool settingsKey(int code);

// The end of the run: the display as the player left it is kept and the
// file written when anything changed. Called by releaseAll.
void finishSettings();

// The file the run reads and writes ("" when none).
const std::string& settingsPath();
