// The record of a live run (--record): it never overwrites the script it
// would replay, every write is checked, and what a failed record keeps is
// whole lines that replay.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/platform.h"
#include "program_run.h"
#include "record.h"
#include "script.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace {

// Reads the file's bytes unchanged; a file that cannot be opened reads as an empty string.
std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void writeText(const std::string& path, const std::string& text) {
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the next line reads or links the file.
    std::ofstream(path, std::ios::binary) << text;
}

// A key-down event for `key`, with the event's other fields left at their defaults.
platform::Event keyDown(int key) {
    platform::Event e;
    e.kind = platform::Event::KeyDown;
    e.key = key;
    return e;
}

// The link, the hard link and the path through "." each name the script's own file, so each must
// be refused. other.txt has the same text but is a different file, and new.txt does not exist yet,
// so both are spared. The check therefore goes by which file is named, not by contents or
// spelling.
TEST(Record, NeverTheScriptsFileUnderAnyName) {
    TempDir dir("qmx_record_");
    const std::string script = dir.file("in.txt");
    writeText(script, "# a comment\n1 close\n");
    fs::create_symlink(script, dir.file("link.txt"));
    fs::create_hard_link(script, dir.file("hard.txt"));
    writeText(dir.file("other.txt"), "1 close\n");
    struct Case {
        std::string record;
        bool spared;
    } cases[] = {
        {script, false},
        {dir.file("link.txt"), false},
        {dir.file("hard.txt"), false},
        {dir.path() + "/./in.txt", false},
        {dir.file("other.txt"), true},
        {dir.file("new.txt"), true},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(recordSparesScript(c.record, script, error), c.spared) << c.record;
        if (!c.spared) {
            // A refusal must name the record path as it was given, not the script's.
            EXPECT_NE(error.find(c.record), std::string::npos) << error;
        }
    }
}

// Runs the built game with the record set to its own script: it must exit with 2, and the script
// must come back byte for byte, which shows it was not truncated by opening it to write.
TEST(Record, TheProgramRefusesToRecordOverItsScript) {
    TempDir dir("qmx_record_");
    const std::string script = dir.file("in.txt");
    const std::string text = "# kept\n1 move 3 4\n2 press left\n3 release left\n";
    writeText(script, text);
    const ProgramResult r = runProgram(
        GAME_BINARY, {"--headless", "--frames", "5", "--script", script, "--record", script}, dir.path());
    EXPECT_EQ(r.exitCode, 2) << r.err;
    EXPECT_NE(r.err.find("would overwrite the script"), std::string::npos) << r.err;
    EXPECT_EQ(readText(script), text);
}

TEST(Record, AFullDeviceIsReportedOnceAndFailsTheRun) {
    testing::internal::CaptureStderr();
    // On Linux every write to /dev/full fails with "no space left", so each frame's write fails.
    ASSERT_TRUE(openRecord("/dev/full", 7));
    for (int frame = 0; frame < 20; ++frame) {
        recordEvent(keyDown(platform::vk::B));
        recordFrameEnd();
    }
    closeRecord();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("could not write the record /dev/full"), std::string::npos) << err;
    // The first newline must also be the last character: twenty failing frames give a single line
    // of report.
    EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line: " << err;
    EXPECT_EQ(exitCodeAfterRecord(0), kRecordFailedExit);
    // After a failed record even a run that would exit 0 or 1 exits with kRecordFailedExit.
    EXPECT_EQ(exitCodeAfterRecord(1), kRecordFailedExit);
    // A record that works again clears it.
    TempDir dir("qmx_record_");
    // Opening and closing a record that works clears the failure left by /dev/full, so the state
    // carries from one open to the next.
    ASSERT_TRUE(openRecord(dir.file("ok.txt").c_str(), 7));
    closeRecord();
    EXPECT_EQ(exitCodeAfterRecord(0), 0);
}

TEST(Record, ADiskFullMidwayKeepsWholeLinesThatReplay) {
    // A file size limit stands for a full disk: writes past it fail.
    TempDir dir("qmx_record_");
    const std::string path = dir.file("rec.txt");
    struct rlimit old;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // With SIGXFSZ ignored, a write past the size limit fails with an error instead of killing the
    // test process.
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit limited = old;
    // A 1000-byte limit on file size, reached within the 200 frames below.
    limited.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    testing::internal::CaptureStderr();
    ASSERT_TRUE(openRecord(path.c_str(), 12345));
    for (int frame = 0; frame < 200; ++frame) {
        recordEvent(keyDown(platform::vk::Space));
        recordFrameEnd();
    }
    closeRecord();
    // The limit and the signal are restored before the record is read back.
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, SIG_DFL);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(exitCodeAfterRecord(0), kRecordFailedExit);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    const std::string kept = readText(path);
    ASSERT_FALSE(kept.empty());
    EXPECT_LE(kept.size(), 1000u);
    // Ending in a newline shows the record stops at a line boundary, not partway through a line.
    EXPECT_EQ(kept.back(), '\n') << "a line cut short: " << kept;
    InputScript script;
    std::string error;
    EXPECT_TRUE(parseScript(kept, script, error)) << error;
    EXPECT_TRUE(script.seedGiven);
    EXPECT_EQ(script.seed, 12345u);
    // At least 50 of the 200 key presses were kept, along with the seed line.
    EXPECT_GE(script.events.size(), 50u);
}

} // namespace
