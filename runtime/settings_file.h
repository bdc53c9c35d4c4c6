// The player's settings as a small text file of `key = value` lines
// (settings.ini): read at start-up and written back when a setting changes
// and at the end of the run (settings.h does both). Lines it does not know
// (other keys, comments) are kept as they were when the file is written back;
// a value that cannot be read leaves that setting at its default and is
// named in one warning.
#pragma once
#include <string>
#include <vector>

#include "language.h"

struct Settings {
    float mouseSpeed = 1.0f; // 0.25 to 4
    int volume = 100;        // 0 to 100
    bool muted = false;
    bool fullscreen = true;
    int windowWidth = 0, windowHeight = 0; // 0: the size --scale chooses
    bool integerScale = false;
    Language language = Language::Japanese;
};

// Which settings a file gave (or a command line did): the others keep their
// defaults (or the file's).
struct SettingsGiven {
    bool mouseSpeed = false, volume = false, muted = false, fullscreen = false, windowSize = false,
         integerScale = false, language = false;
};

// A settings file as read: the settings, which of them it had, and its lines
// as they were, so that what it holds besides survives a write.
struct SettingsFile {
    Settings settings;
    SettingsGiven given;
    std::vector<std::string> lines;
};

// Reads the text of a settings file. Known keys with values that cannot be
// read are left at their defaults and named in `problems` (comma-separated);
// empty when all was read.
SettingsFile parseSettings(const std::string& text, std::string& problems);

// The text to write: the file's own lines with the known keys' values put
// in place, then the known keys it lacked.
std::string formatSettings(const SettingsFile& file);

// The steps of the mouse speed keys: a quarter up or down, within its range.
float nextMouseSpeed(float speed, int direction);
