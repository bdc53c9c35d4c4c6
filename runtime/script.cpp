/*
 * Turns input-script text into timed platform events, and events back into script lines.
 * readScript bounds the file as it reads it, then parseScript splits each line into words, reads
 * the frame number and hands the rest to takeSeed or parseEvent, whose events are appended to
 * InputScript in file order. scriptLine and seedLine write the same grammar the parser reads,
 * sharing the key-name table and the button names, so a recorded line parses back to the same
 * event.
 */
#include "script.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>

#include "platform/machine.h"

namespace {

using platform::Event;
using platform::mouseEvent;
using platform::MouseSlot;
namespace vk = platform::vk;

// A decimal int32 (leading zeros do not make it octal); anything else,
// including a number out of range, is not understood.
bool parseInt(const std::string& word, long& value) {
    // An empty word would leave end at the terminator and pass as 0, so it is refused first.
    if (word.empty()) return false;
    char* end = nullptr;
    // errno is cleared because strtoll sets it only on overflow; a stale ERANGE from an earlier
    // call would otherwise refuse a good number. Base 10 reads "007" as 7, and "2147483648" fails
    // the int32 bound.
    errno = 0;
    const long long v = std::strtoll(word.c_str(), &end, 10);
    if (*end != '\0' || errno == ERANGE || v < INT32_MIN || v > INT32_MAX) return false;
    value = long(v);
    return true;
}

// One or two hex digits with a value from 1 to 255, for the digits after "0x" in a key code: "7B"
// gives 123, while "00" and "100" are refused.
bool parseHexByte(const std::string& digits, int& value) {
    if (digits.empty() || digits.size() > 2) return false;
    char* end = nullptr;
    const long v = std::strtol(digits.c_str(), &end, 16);
    if (*end != '\0' || v <= 0) return false;
    value = int(v);
    return true;
}

bool buttonSlot(const std::string& name, MouseSlot& slot) {
    // Names are matched exactly and in lower case; buttonName maps the same slots back.
    static const std::map<std::string, MouseSlot> buttons = {{"left", MouseSlot::Left},
                                                             {"right", MouseSlot::Right},
                                                             {"middle", MouseSlot::Middle},
                                                             {"button4", MouseSlot::Button4}};
    auto it = buttons.find(name);
    if (it == buttons.end()) return false;
    slot = it->second;
    return true;
}

// Upper-case names only, so "escape" is not understood; keyName searches this same table to write
// a code, keeping both directions in step.
const std::map<std::string, int>& keyNames() {
    static const std::map<std::string, int> keys = {{"ESCAPE", vk::Escape},   {"PAUSE", vk::Pause},
                                                    {"SPACE", vk::Space},     {"B", vk::B},
                                                    {"UP", vk::Up},           {"DOWN", vk::Down},
                                                    {"LEFT", vk::Left},       {"RIGHT", vk::Right},
                                                    {"NUMPAD2", vk::Numpad2}, {"NUMPAD4", vk::Numpad4},
                                                    {"NUMPAD6", vk::Numpad6}, {"NUMPAD8", vk::Numpad8}};
    return keys;
}

bool keyCode(const std::string& name, int& code) {
    auto it = keyNames().find(name);
    if (it != keyNames().end()) {
        code = it->second;
        return true;
    }
    // A code without a name is written 0x followed by one or two hex digits, with either case of
    // x; "0x7B" gives 123.
    return name.size() > 2 && name[0] == '0' && (name[1] == 'x' || name[1] == 'X') &&
           parseHexByte(name.substr(2), code);
}

// The events of one line after its frame number; false when not understood.
bool parseEvent(const std::vector<std::string>& w, std::vector<Event>& out) {
    // The caller guarantees at least two words, so w[1] exists; each verb branch checks its own
    // word count, so "close now" or "move 5" falls through to false.
    const std::string& verb = w[1];
    long a = 0, b = 0;
    if (verb == "move" && w.size() == 4 && parseInt(w[2], a) && parseInt(w[3], b)) {
        // An axis of zero adds no event, so "move 0 0" is understood and yields nothing, while
        // "movex 0" still adds an X event of 0.
        if (a != 0) out.push_back(mouseEvent(MouseSlot::X, int32_t(a)));
        if (b != 0) out.push_back(mouseEvent(MouseSlot::Y, int32_t(b)));
        return true;
    }
    if ((verb == "movex" || verb == "movey" || verb == "wheel") && w.size() == 3 && parseInt(w[2], a)) {
        const MouseSlot slot = verb == "movex"   ? MouseSlot::X
                               : verb == "movey" ? MouseSlot::Y
                                                 : MouseSlot::Wheel;
        out.push_back(mouseEvent(slot, int32_t(a)));
        return true;
    }
    MouseSlot button;
    if ((verb == "press" || verb == "release") && w.size() == 3 && buttonSlot(w[2], button)) {
        out.push_back(mouseEvent(button, verb == "press" ? platform::kButtonPressed : 0));
        return true;
    }
    int code;
    if ((verb == "keydown" || verb == "keyup") && w.size() == 3 && keyCode(w[2], code)) {
        Event e;
        e.kind = verb == "keydown" ? Event::KeyDown : Event::KeyUp;
        e.key = code;
        out.push_back(e);
        return true;
    }
    if ((verb == "close" || verb == "quit") && w.size() == 2) {
        Event e;
        e.kind = verb == "close" ? Event::Close : Event::Quit;
        out.push_back(e);
        return true;
    }
    return false;
}

// A seed: decimal, 0 to 4294967295.
bool parseSeed(const std::string& word, uint32_t& seed) {
    // At most ten digits keeps strtoull far from its own overflow, and the digit check refuses
    // signs and spaces that strtoull would accept; "4294967296" has ten digits but fails the
    // 32-bit bound below.
    if (word.empty() || word.size() > 10 || word.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const unsigned long long v = std::strtoull(word.c_str(), nullptr, 10);
    if (v > 0xFFFFFFFFull) return false;
    seed = uint32_t(v);
    return true;
}

// The seed line's own rules; false with the reason in `why`.
bool takeSeed(const std::vector<std::string>& w, long frame, InputScript& script, std::string& why) {
    // A malformed seed line returns false with why empty, so its message gives no reason.
    // script.seed is written before the frame and repeat checks, and when both fail the repeat
    // reason replaces the frame reason.
    if (w.size() != 3 || !parseSeed(w[2], script.seed)) return false;
    if (frame != 0) why = " (the seed belongs to frame 0)";
    if (script.seedGiven) why = " (the seed is given twice)";
    script.seedGiven = true;
    return why.empty();
}

// Null for X, Y, Wheel and any other slot, which lets scriptLine send the axes to movex, movey and
// wheel and refuse the rest.
const char* buttonName(platform::MouseSlot slot) {
    switch (slot) {
    case MouseSlot::Left: return "left";
    case MouseSlot::Right: return "right";
    case MouseSlot::Middle: return "middle";
    case MouseSlot::Button4: return "button4";
    default: return nullptr;
    }
}

std::string keyName(int code) {
    // The first name whose code matches wins; any other code is written 0x with two upper-case hex
    // digits, e.g. 123 gives "0x7B", which keyCode reads back. scriptLine passes only 1 to 255, so
    // the text fits the buffer.
    for (const auto& [name, value] : keyNames())
        if (value == code) return name;
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", unsigned(code));
    return hex;
}

// A line as a message shows it: cut to a short prefix, bytes that are not
// printable ASCII written \xNN.
std::string echo(const std::string& line) {
    // The cap counts output bytes, so a four-byte escape can take the result to 63 bytes before
    // the loop stops; a 100-byte printable line shows its first 60 bytes then "...".
    constexpr std::size_t kEchoBytes = 60;
    std::string shown;
    std::size_t i = 0;
    for (; i < line.size() && shown.size() < kEchoBytes; ++i) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        if (c >= 0x20 && c < 0x7F) {
            shown += char(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            shown += hex;
        }
    }
    if (i < line.size()) shown += "...";
    return shown;
}

std::string tooLong(int number, const std::string& line) {
    return "script line " + std::to_string(number) + " is too long (over " + std::to_string(kMaxScriptLine) +
           " bytes): " + echo(line);
}

} // namespace

bool parseScript(const std::string& text, InputScript& script, std::string& error) {
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // The whole line is measured before the comment is stripped, so a long comment is refused
        // too.
        if (line.size() > kMaxScriptLine) {
            error = tooLong(number, line);
            return false;
        }
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::vector<std::string> w;
        // Splitting on whitespace also drops a trailing '\r', so CRLF files read the same.
        for (std::string word; words >> word;) w.push_back(word);
        if (w.empty()) continue;
        long frame;
        std::vector<Event> parsed;
        std::string why;
        // The frame must be a non-negative int32, so int(frame) below cannot overflow. The seed
        // verb goes to takeSeed, which sets script fields directly and adds no events.
        const bool understood = w.size() >= 2 && parseInt(w[0], frame) && frame >= 0 &&
                                (w[1] == "seed" ? takeSeed(w, frame, script, why) : parseEvent(w, parsed));
        // Events of earlier lines have already been appended to script and stay there when a later
        // line fails.
        if (!understood) {
            error = "script line " + std::to_string(number) + " not understood: " + echo(line) + why;
            return false;
        }
        // Events keep the order of the file; nothing sorts them by frame.
        for (const Event& e : parsed) script.events.push_back({int(frame), e});
    }
    return true;
}

bool readScript(const std::string& path, InputScript& script, std::string& error) {
    const std::string tooLarge =
        "the script " + path + " is too large (over " + std::to_string(kMaxScriptBytes >> 20) + " MiB)";
    const platform::FileStatus status = platform::fileStatus(path);
    // A regular file is refused by its reported size before it is opened; for a pipe or device the
    // checks in the loop do the work.
    if (status.regular && uint64_t(status.size) > kMaxScriptBytes) {
        error = tooLarge;
        return false;
    }
    std::FILE* in = platform::openFile(path, "rb");
    if (!in) {
        error = "cannot read the script " + path;
        return false;
    }
    // Read in blocks, the bounds checked as the text comes: a stream without
    // end (/dev/zero) is refused at its first long line.
    std::string text;
    // lineStart is the offset of the line not yet ended and number its 1-based line number,
    // matching the numbering parseScript uses in its messages.
    std::size_t lineStart = 0;
    int number = 1;
    char block[65536];
    bool ok = true;
    for (;;) {
        const std::size_t got = std::fread(block, 1, sizeof block, in);
        if (got == 0) {
            if (std::ferror(in)) {
                error = "cannot read the script " + path;
                ok = false;
            }
            break;
        }
        // Checked before appending, so text never grows past kMaxScriptBytes.
        if (text.size() + got > kMaxScriptBytes) {
            error = tooLarge;
            ok = false;
            break;
        }
        const std::size_t from = text.size();
        text.append(block, got);
        // Only the newly read bytes are scanned, so each newline is counted once across blocks.
        for (std::size_t i = from; i < text.size(); ++i) {
            if (text[i] != '\n') continue;
            lineStart = i + 1;
            ++number;
        }
        // The unfinished line is measured after each block, so an endless stream with no newline
        // stops after its first 64 KiB block; only the first kMaxScriptLine + 1 bytes go to the
        // message.
        if (text.size() - lineStart > kMaxScriptLine) {
            error = tooLong(number, text.substr(lineStart, kMaxScriptLine + 1));
            ok = false;
            break;
        }
    }
    std::fclose(in);
    // The whole text is parsed again, where parseScript applies the line limit to complete lines.
    return ok && parseScript(text, script, error);
}

bool parseScript(const std::string& text, std::vector<platform::ScriptedEvent>& events, std::string& error) {
    // A fresh InputScript takes the seed and drops it; events reach the caller's vector only when
    // the whole text parsed.
    InputScript script;
    if (!parseScript(text, script, error)) return false;
    events.insert(events.end(), script.events.begin(), script.events.end());
    return true;
}

bool scriptLine(int frame, const Event& event, std::string& line) {
    std::string what;
    switch (event.kind) {
    // A move is written as separate movex and movey lines, which parse back to the same two
    // events.
    case Event::Mouse:
        if (event.slot == MouseSlot::X || event.slot == MouseSlot::Y || event.slot == MouseSlot::Wheel) {
            const char* verb = event.slot == MouseSlot::X   ? "movex"
                               : event.slot == MouseSlot::Y ? "movey"
                                                            : "wheel";
            what = std::string(verb) + " " + std::to_string(event.data);
        } else if (const char* button = buttonName(event.slot)) {
            // A button event whose data is neither released nor pressed has no script verb.
            if (event.data != 0 && event.data != platform::kButtonPressed) return false;
            what = std::string(event.data ? "press " : "release ") + button;
        } else {
            return false;
        }
        break;
    case Event::KeyDown:
    case Event::KeyUp:
        // Codes outside 1 to 255 have no line, matching parseHexByte's range so the written code
        // reads back.
        if (event.key <= 0 || event.key > 0xFF) return false;
        what = std::string(event.kind == Event::KeyDown ? "keydown " : "keyup ") + keyName(event.key);
        break;
    case Event::Close: what = "close"; break;
    case Event::Quit: what = "quit"; break;
    default: return false;
    }
    line = std::to_string(frame) + " " + what;
    return true;
}

// Frame 0 is the only frame takeSeed accepts.
std::string seedLine(uint32_t seed) { return "0 seed " + std::to_string(seed); }
