// The test helpers themselves: the trace reader on the shapes the programs
// write, and the tiny data set's files.
#include <climits>
#include <cmath>
#include <filesystem>

#include <gtest/gtest.h>

#include "data_fixture.h"
#include "data_folder.h"
#include "model/enemy_file.h"
#include "program_run.h"
#include "temp_dir.h"
#include "trace_reader.h"

TEST(TraceReader, ReadsATraceLine) {
    const std::string text =
        R"({"frame":3,"mouse":{"x":200,"y":-1},"texts":[{"x":20,"y":446,"rgb":[255,12,13],)"
        R"("text":"\u3042\u3068=29.95\"ok\""}],"score":"nan","elapsed":-inf_is_not_json})";
    Json line;
    std::string error;
    EXPECT_FALSE(parseJson(text, line, error)); // a bare -inf is not JSON

    const std::string good =
        R"({"frame":3,"mouse":{"x":200,"y":-1},"texts":[{"x":20,"y":446,"rgb":[255,12,13],)"
        R"("text":"\u3042\u3068=29.95\"ok\""}],"score":"nan","elapsed":"-inf","held":-1,"blood":[]})";
    // ASSERT rather than EXPECT, so a failed parse stops here instead of reading fields from an
    // unparsed value; `error` carries the parser's message.
    ASSERT_TRUE(parseJson(good, line, error)) << error;
    EXPECT_EQ(traceInt(line, "frame"), 3);
    EXPECT_EQ(traceInt(line, "/mouse/y"_json_pointer), -1);
    EXPECT_EQ(traceInt(line, "held"), -1);
    EXPECT_TRUE(std::isnan(traceNumber(line, "score")));
    // traceNumber reads the string "-inf" back as negative infinity, just as it reads "score" as
    // NaN.
    EXPECT_EQ(traceNumber(line, "elapsed"), -INFINITY);
    EXPECT_EQ(traceAt(line, "blood").size(), 0u);
    // A missing key, a missing member under a pointer, or an array index past the end all give
    // INT_MIN from traceInt and NaN from traceNumber. That keeps an absent value apart from a real
    // -1 such as "held".
    EXPECT_EQ(traceInt(line, "missing"), INT_MIN);
    EXPECT_EQ(traceInt(line, "/mouse/missing"_json_pointer), INT_MIN);
    // "texts" has one element, so index 1 is past its end.
    EXPECT_EQ(traceInt(line, "/texts/1/x"_json_pointer), INT_MIN);
    EXPECT_TRUE(std::isnan(traceNumber(line, "/blood/0"_json_pointer)));

    // traceTexts turns each element of "texts" into a record; g comes from the middle entry of
    // "rgb", 12 here.
    const auto texts = traceTexts(line);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "あと=29.95\"ok\"");
    EXPECT_EQ(texts[0].g, 12);
    // hasTextStartingWith matches a prefix of any text. findText needs the whole text and returns
    // null when no text matches.
    EXPECT_TRUE(hasTextStartingWith(line, "あと="));
    EXPECT_NE(findText(texts, "あと=29.95\"ok\""), nullptr);
}

TEST(TraceReader, RejectsBrokenLines) {
    // Each input is broken in its own way: empty, an unclosed object, a key with no value, an
    // unclosed array, trailing characters, and an unterminated string.
    for (const char* bad : {"", "{", "{\"a\":}", "[1,2", "{\"a\":1} x", "\"open"}) {
        Json value;
        std::string error;
        EXPECT_FALSE(parseJson(bad, value, error)) << bad;
    }
}

// The inner scope ends the TempDir's life. A file two folders deep is written into it, so removal
// has to take nested contents too.
TEST(TempDir, PassingTestLeavesNothingBehind) {
    std::string path;
    {
        const TempDir dir("qmx_support_");
        path = dir.path();
        writeBytes(dir.file("deep/inside/file"), {1, 2, 3});
        ASSERT_TRUE(std::filesystem::is_directory(path));
    }
    // The path is kept as a string so it can be checked after the TempDir is gone.
    EXPECT_FALSE(std::filesystem::exists(path));
}

using TinyDataSet = DataFolderTest;

TEST_F(TinyDataSet, HoldsEveryFileTheProgramsOpen) {
    // DataFolderTest makes the data folder the working directory, so the programs' relative names
    // resolve in it.
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::canonical(dir)) << "the test works in it";
    // The names include subfolders and a space inside the enemy file names.
    for (const char* name : {"lion.bmp", "lion_h.bmp", "lion_h-.bmp", "bloods2.bmp", "gnd/biru.bmp",
                             "gnd/n_nest.bmp", "gnd/sakamiti.bmp", "body/ene7.bmp", "body/QMXD_ene 0.dat",
                             "body/QMXD_ene 7.dat", "wave2/Kill.wav", "wave2/himei1.wav", "wave2/himei8.wav"})
        EXPECT_TRUE(std::filesystem::exists(dir + "/" + name)) << name;

    // Enemy file 3 must be exactly kEnemyFileSize bytes long; decodeBody then fills the parts, and
    // a few fields are compared with the tiny figure and constants the data set was built from.
    const auto enemy = readBytes(dir + "/body/QMXD_ene 3.dat");
    ASSERT_EQ(enemy.size(), static_cast<std::size_t>(kEnemyFileSize));
    Body body{};
    decodeBody(body, enemy.data(), enemy.size());
    EXPECT_EQ(body.parts[Body::leftArm].width, kTinyFigure[Body::leftArm].width);
    EXPECT_EQ(body.parts[Body::soul].hold, kSoulHold);
    EXPECT_EQ(body.parts[Body::head].life, 4.0f);

    const auto bmp = readBytes(dir + "/lion.bmp");
    // 54 bytes is the BMP file header plus its 40-byte info header; the ASSERT guarantees at least
    // a header before the exact size is compared.
    ASSERT_GE(bmp.size(), 54u);
    EXPECT_EQ(bmp.size(), 54u + 25u * 76u); // 25 rows of 75 bytes padded to 76
}

TEST(ProgramRun, CapturesExitCodeOutputAndFolder) {
    const TempDir dir("qmx_support_");
    // runProgram takes the program, its arguments, the working folder and a timeout. The script
    // prints its folder, writes one line to stderr and exits with 3, so all three captures are
    // checked at once.
    const ProgramResult r = runProgram("/bin/sh", {"-c", "pwd; echo oops >&2; exit 3"}, dir.path(), 10);
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_FALSE(r.timedOut);
    // The folder is compared in canonical form, the form the shell prints.
    EXPECT_EQ(r.out, std::filesystem::canonical(dir.path()).string() + "\n");
    EXPECT_EQ(r.err, "oops\n");
}

TEST(ProgramRun, KillsARunThatOutlivesItsTimeout) {
    // A run killed at its timeout reports timedOut and an exit code of -1, not the signal's code.
    const ProgramResult r = runProgram("/bin/sh", {"-c", "sleep 30"}, ".", 1);
    EXPECT_TRUE(r.timedOut);
    EXPECT_EQ(r.exitCode, -1);
}
