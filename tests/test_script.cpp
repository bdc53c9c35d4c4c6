// The headless input script: every event form, comments and blank lines,
// lines that are not understood, and the bounds of a script file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "mouse.h"
#include "platform/platform.h"
#include "script.h"
#include "temp_dir.h"
#include "window.h"

namespace {

using platform::Event;
using platform::ScriptedEvent;

// One event as text, so a whole parse compares in one line:
// "F mouse OFFSET DATA", "F down KEY", "F up KEY", "F close", "F quit".
std::string describe(const ScriptedEvent& s) {
    // Mouse events print their slot, then their data. The cases below expect slot 0 for x
    // movement, 4 for y, 8 for the wheel and 12 to 15 for buttons, with data 128 for a press and 0
    // for a release.
    const std::string f = std::to_string(s.frame) + " ";
    // Screenshot and None fall through to "none". No script form expects either, so a "none" in a
    // comparison shows a parse made an event kind no line should give.
    switch (s.event.kind) {
    case Event::Mouse:
        return f + "mouse " + std::to_string(int(s.event.slot)) + " " + std::to_string(s.event.data);
    case Event::KeyDown: return f + "down " + std::to_string(s.event.key);
    case Event::KeyUp: return f + "up " + std::to_string(s.event.key);
    case Event::Close: return f + "close";
    case Event::Quit: return f + "quit";
    case Event::Screenshot:
    case Event::None: break;
    }
    return f + "none";
}

// parseScript's failure is reported with EXPECT_TRUE, which doesn't stop the test. A failed parse
// still returns the events it gathered, so the caller's comparison fails as well and the message
// carries parseScript's error.
std::vector<std::string> parse(const std::string& text) {
    std::vector<ScriptedEvent> events;
    std::string error;
    EXPECT_TRUE(parseScript(text, events, error)) << error;
    std::vector<std::string> out;
    for (const ScriptedEvent& e : events) out.push_back(describe(e));
    return out;
}

// "move" becomes an x event and a y event but drops a zero axis: "1 move 0 7" gives only slot 4,
// and "1 move 0 0" gives nothing. Key names map to codes, such as ESCAPE to 27, and hex codes are
// read as written, so 0x41 gives 65. Extra spaces, tabs and a trailing "#" comment are ignored.
TEST(Script, EveryEventForm) {
    struct Case {
        const char* line;
        std::vector<std::string> events;
    } cases[] = {
        {"0 move 5 -3", {"0 mouse 0 5", "0 mouse 4 -3"}},
        {"1 move 0 7", {"1 mouse 4 7"}},
        {"1 move -2 0", {"1 mouse 0 -2"}},
        {"1 move 0 0", {}},
        {"2 movex 0", {"2 mouse 0 0"}},
        {"2 movey -9", {"2 mouse 4 -9"}},
        {"3 wheel -120", {"3 mouse 8 -120"}},
        {"4 press left", {"4 mouse 12 128"}},
        {"4 release left", {"4 mouse 12 0"}},
        {"4 press right", {"4 mouse 13 128"}},
        {"4 release middle", {"4 mouse 14 0"}},
        {"4 press button4", {"4 mouse 15 128"}},
        {"5 keydown ESCAPE", {"5 down 27"}},
        {"5 keydown PAUSE", {"5 down 19"}},
        {"5 keyup SPACE", {"5 up 32"}},
        {"5 keydown B", {"5 down 66"}},
        {"5 keydown UP", {"5 down 38"}},
        {"5 keyup DOWN", {"5 up 40"}},
        {"5 keydown LEFT", {"5 down 37"}},
        {"5 keydown RIGHT", {"5 down 39"}},
        {"5 keydown NUMPAD2", {"5 down 98"}},
        {"5 keydown NUMPAD4", {"5 down 100"}},
        {"5 keyup NUMPAD6", {"5 up 102"}},
        {"5 keydown NUMPAD8", {"5 down 104"}},
        {"5 keydown 0x41", {"5 down 65"}},
        {"5 keyup 0xff", {"5 up 255"}},
        {"6 close", {"6 close"}},
        {"6 quit", {"6 quit"}},
        {"  7\tmove   1\t 1  ", {"7 mouse 0 1", "7 mouse 4 1"}},
        {"8 press left # grab the arm", {"8 mouse 12 128"}},
        {"# only a comment", {}},
        {"", {}},
        {"   ", {}},
    };
    // The case table has no names, so the line itself identifies a failing case.
    for (const Case& c : cases) EXPECT_EQ(parse(c.line), c.events) << "line: " << c.line;
}

// Events stay in file order rather than being sorted by frame. "1 move" comes after "3 press" in
// the file, so it stays second.
TEST(Script, EventsKeepFileOrderAcrossLines) {
    const std::string text =
        "# a grab and a pull\n"
        "\n"
        "3 press left\n"
        "1 move 4 0\n"
        "3 move 0 2   # after the press\n"
        "10 quit\n";
    EXPECT_EQ(parse(text),
              (std::vector<std::string>{"3 mouse 12 128", "1 mouse 0 4", "3 mouse 4 2", "10 quit"}));
    // With "\r\n" endings both lines still parse, so the "\r" is not left on "close" or "quit",
    // where it would make them unknown.
    EXPECT_EQ(parse("0 close\r\n1 quit\r\n").size(), 2u) << "Windows line ends";
}

// Out of these cases, a key code is accepted only as 0x01 to 0xff and only in 0xNN form, and key
// names only in upper case.
TEST(Script, BadLinesAreReportedByNumber) {
    const char* bad[] = {
        "move 1 2", // no frame
        "-1 close", // negative frame
        "x close",
        "1.5 close",
        "0", // no event
        "0 jump",
        "0 move 1", // missing value
        "0 move 1 2 3",
        "0 move a 2",
        "0 movex",
        "0 wheel 1.5",
        "0 press",
        "0 press thumb",
        "0 release left right",
        "0 keydown",
        "0 keydown ENTER",
        "0 keydown escape", // names are upper case
        "0 keydown 0x00",
        "0 keydown 0x100",
        "0 keydown 0x",
        "0 keydown 65", // codes are written 0xNN
        "0 close now",
        "0 quit 1",
    };
    for (const char* line : bad) {
        SCOPED_TRACE(line);
        std::vector<ScriptedEvent> events;
        std::string error;
        const std::string text = std::string("0 close\n# fine so far\n") + line + "\n1 quit\n";
        EXPECT_FALSE(parseScript(text, events, error));
        EXPECT_NE(error.find("line 3"), std::string::npos) << error;
    }
}

// 4294967296 is 2^32, which a 32-bit wrap would read as 0. Each of these must be refused rather
// than truncated.
TEST(Script, NumbersOutsideTheirRangeAreRejected) {
    const char* bad[] = {
        "4294967296 close", // a frame number beyond int
        "99999999999 quit",
        "0 movex 4294967296", // a device count beyond 32 bits
        "0 move 1 -4294967297", "0 wheel 99999999999999999999",
    };
    for (const char* line : bad) {
        SCOPED_TRACE(line);
        std::vector<ScriptedEvent> events;
        std::string error;
        // If a line is wrongly taken, the message shows the first event it produced.
        EXPECT_FALSE(parseScript(line, events, error))
            << "parsed as " << (events.empty() ? "nothing" : describe(events[0]));
    }
    // The bounds themselves pass: frame 2147483647 and a count of -2147483648, the int32 extremes.
    EXPECT_EQ(parse("2147483647 movex -2147483648"),
              std::vector<std::string>{"2147483647 mouse 0 -2147483648"});
}

TEST(Script, NumbersAreDecimalEvenWithLeadingZeros) {
    // A leading zero doesn't mean octal: "010" reads as 10, not 8, and "08", which is no octal
    // number, reads as 8.
    EXPECT_EQ(parse("010 movex 010"), std::vector<std::string>{"10 mouse 0 10"});
    EXPECT_EQ(parse("08 close"), std::vector<std::string>{"8 close"});
}

// A script file from outside is read within its bounds, and a bad line is
// echoed short, with what the terminal would act on escaped.
TEST(Script, FilesAreReadWithinTheirBounds) {
    TempDir dir("qmx_script_");
    // The file is written in binary mode, so the text lands byte for byte with no line-end
    // translation, and the full path is returned.
    auto write = [&dir](const std::string& name, const std::string& text) {
        std::ofstream(dir.file(name), std::ios::binary) << text;
        return dir.file(name);
    };
    const std::string sparse = write("sparse.txt", "");
    // The empty file is resized to one byte past kMaxScriptBytes, so it is too large without any
    // data being written. The size check must refuse it before any reading.
    std::filesystem::resize_file(sparse, kMaxScriptBytes + 1);
    // "1 close #" is 9 characters, so the bound case holds exactly kMaxScriptLine characters
    // before its newline and is accepted. /dev/zero never ends and has no newline, so reading must
    // stop at the line bound. The good script's "0 seed 3" line is accepted by readScript.
    struct Case {
        const char* name;
        std::string path;
        const char* says; // nullptr: read and parsed
    } cases[] = {
        {"a good script", write("good.txt", "0 seed 3\n1 press left\n2 release left\n"), nullptr},
        {"a line at the bound",
         write("long comment.txt", "1 close #" + std::string(kMaxScriptLine - 9, 'x') + "\n"), nullptr},
        {"endless zeros", "/dev/zero", "script line 1 is too long"},
        {"a line of 5 MB", write("one line.txt", std::string(5 << 20, 'a')), "script line 1 is too long"},
        {"a long line later", write("later.txt", "1 close\n2 quit\n" + std::string(kMaxScriptLine + 1, '7')),
         "script line 3 is too long"},
        {"a sparse file over the bound", sparse, "is too large"},
        {"a missing file", dir.file("none.txt"), "cannot read the script"},
        {"a folder", dir.path(), "cannot read the script"},
    };
    for (const Case& c : cases) {
        InputScript script;
        std::string error;
        // readScript's result must match whether a message is expected. A failure must contain the
        // expected words and stay under 200 characters, even for the 5 MB line.
        EXPECT_EQ(readScript(c.path, script, error), c.says == nullptr) << c.name << ": " << error;
        if (c.says) {
            EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
            EXPECT_LT(error.size(), 200u) << c.name << ": the message echoes too much";
        }
    }
}

TEST(Script, ABadLineIsEchoedShortAndEscaped) {
    std::vector<ScriptedEvent> events;
    std::string error;
    // The line holds an ESC sequence, a control byte, a 0xFF byte and 300 letters.
    const std::string line = "0 jump \x1b[2J\x01\xff" + std::string(300, 'z');
    EXPECT_FALSE(parseScript("0 close\n" + line + "\n", events, error));
    // rfind with position 0 checks for a prefix. ESC must print as \x1B, 0x01 as \x01 and 0xFF as
    // \xFF, while printable text stays as it is.
    EXPECT_EQ(error.rfind("script line 2 not understood: 0 jump \\x1B[2J\\x01\\xFFzzz", 0), 0u) << error;
    EXPECT_LT(error.size(), 120u) << error;
    EXPECT_EQ(error.find('\x1b'), std::string::npos);
    // The 300-letter tail is cut and marked with "...", which keeps the whole message under 120
    // characters.
    EXPECT_EQ(error.substr(error.size() - 3), "...");
}

} // namespace
