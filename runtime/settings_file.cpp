/*
 * Reads and writes the settings text without losing lines it does not own. parseSettings keeps
 * every line in SettingsFile::lines and sets each known key's value and given flag; formatSettings
 * walks those lines again, replacing the first line of each known key with the current value, then
 * appends the known keys that never appeared, in kKeys order. takeSetting and valueOf branch on
 * the same names as kKeys.
 */
#include "settings_file.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace {

// isKnown checks against this list before takeSetting, whose last branch treats any other key as
// language; the order is also the order in which missing keys are appended.
const char* const kKeys[] = {"mouse_speed", "volume",        "mute",    "fullscreen",
                             "window_size", "integer_scale", "language"};

std::string trim(const std::string& text) {
    // '\r' is trimmed as well, so CRLF files parse.
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

bool parseBool(const std::string& value, bool& out) {
    if (value == "true" || value == "yes" || value == "on" || value == "1") return out = true, true;
    if (value == "false" || value == "no" || value == "off" || value == "0") return out = false, true;
    return false;
}

bool parseInt(const std::string& value, long low, long high, long& out) {
    char* end = nullptr;
    out = std::strtol(value.c_str(), &end, 10);
    // The range is inclusive; empty text is refused, since strtol would read nothing and give 0.
    return !value.empty() && *end == '\0' && out >= low && out <= high;
}

bool parseSpeed(const std::string& value, float& out) {
    char* end = nullptr;
    const float f = std::strtof(value.c_str(), &end);
    // Written as a negated range so that NaN fails too.
    if (value.empty() || *end != '\0' || !(f >= 0.25f && f <= 4.0f)) return false;
    out = f;
    return true;
}

// Width then height around the first lower-case 'x', e.g. "1280x720"; the width must be 160 to
// 16384 and the height 120 to 16384.
bool parseSize(const std::string& value, int& width, int& height) {
    const size_t x = value.find('x');
    long w, h;
    if (x == std::string::npos || !parseInt(value.substr(0, x), 160, 16384, w) ||
        !parseInt(value.substr(x + 1), 120, 16384, h))
        return false;
    width = int(w);
    height = int(h);
    return true;
}

// Takes one known key's value; false when it cannot be read.
bool takeSetting(const std::string& key, const std::string& value, SettingsFile& f) {
    Settings& s = f.settings;
    SettingsGiven& g = f.given;
    long n;
    // The given flag takes the parse result; on failure the parse helpers leave the setting's
    // value as it was.
    if (key == "mouse_speed") return g.mouseSpeed = parseSpeed(value, s.mouseSpeed);
    if (key == "volume") return g.volume = parseInt(value, 0, 100, n) && (s.volume = int(n), true);
    if (key == "mute") return g.muted = parseBool(value, s.muted);
    if (key == "fullscreen") return g.fullscreen = parseBool(value, s.fullscreen);
    if (key == "window_size") return g.windowSize = parseSize(value, s.windowWidth, s.windowHeight);
    if (key == "integer_scale") return g.integerScale = parseBool(value, s.integerScale);
    return g.language = parseLanguage(value, s.language);
}

bool isKnown(const std::string& key) {
    for (const char* known : kKeys)
        if (key == known) return true;
    return false;
}

// The key of a `key = value` line, "" for any other line.
std::string keyOf(const std::string& line, std::string* value = nullptr) {
    const std::string text = trim(line);
    const size_t equals = text.find('=');
    // Lines starting with '#' or ';' and lines without '=' give "", which is not a known key, so
    // formatSettings copies them verbatim.
    if (text.empty() || text[0] == '#' || text[0] == ';' || equals == std::string::npos) return "";
    if (value) *value = trim(text.substr(equals + 1));
    return trim(text.substr(0, equals));
}

std::string speedText(float speed) {
    char text[16];
    std::snprintf(text, sizeof text, "%g", double(speed));
    return text;
}

std::string valueOf(const std::string& key, const SettingsFile& f) {
    const Settings& s = f.settings;
    if (key == "mouse_speed") return speedText(s.mouseSpeed);
    if (key == "volume") return std::to_string(s.volume);
    if (key == "mute") return s.muted ? "true" : "false";
    if (key == "fullscreen") return s.fullscreen ? "true" : "false";
    // A zero width gives "", which makes formatSettings leave the key out.
    if (key == "window_size")
        return s.windowWidth > 0 ? std::to_string(s.windowWidth) + "x" + std::to_string(s.windowHeight) : "";
    if (key == "integer_scale") return s.integerScale ? "true" : "false";
    // Any language other than English is written "ja".
    return s.language == Language::English ? "en" : "ja";
}

} // namespace

SettingsFile parseSettings(const std::string& text, std::string& problems) {
    SettingsFile file;
    problems.clear();
    std::istringstream in(text);
    std::string line, value;
    while (std::getline(in, line)) {
        file.lines.push_back(line);
        const std::string key = keyOf(line, &value);
        if (!isKnown(key) || takeSetting(key, value, file)) continue;
        // Each failing key is named once, however many lines carry it.
        if (problems.find(key) == std::string::npos) problems += (problems.empty() ? "" : ", ") + key;
    }
    return file;
}

std::string formatSettings(const SettingsFile& file) {
    std::string text;
    bool written[sizeof kKeys / sizeof *kKeys] = {};
    for (const std::string& line : file.lines) {
        const std::string key = keyOf(line);
        for (size_t i = 0; i < sizeof kKeys / sizeof *kKeys; ++i) {
            // A repeated known key is written only at its first line; later copies are dropped,
            // because isKnown below keeps them from being copied.
            if (key != kKeys[i] || written[i]) continue;
            written[i] = true;
            const std::string value = valueOf(key, file);
            if (!value.empty()) text += key + " = " + value + "\n";
            break;
        }
        if (!isKnown(key)) text += line + "\n";
    }
    for (size_t i = 0; i < sizeof kKeys / sizeof *kKeys; ++i) {
        const std::string value = valueOf(kKeys[i], file);
        if (!written[i] && !value.empty()) text += std::string(kKeys[i]) + " = " + value + "\n";
    }
    return text;
}

float nextMouseSpeed(float speed, int direction) {
    const float step = std::round(speed * 4.0f) + float(direction);
    // Speeds move in quarters: round(speed × 4), plus direction, clamped to 1..16, divided by 4.
    // 1.3 up: round(5.2) is 5, then 6, giving 1.5; 4.0 up gives 17, clamped back to 4.0.
    return step < 1.0f ? 0.25f : step > 16.0f ? 4.0f : step / 4.0f;
}
