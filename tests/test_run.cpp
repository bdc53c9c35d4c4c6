// The command line both programs share.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run.h"

namespace {

// The parser's return value, the options it filled and its error text, kept together for each
// call.
struct Parsed {
    bool ok;
    RunOptions options;
    std::string error;
};

// Prepends "game" as argv[0] and ends the array with a null pointer, like a real argv. The
// pointers are taken after the insert, since the insert may move the strings. `args` is a copy
// owned by this call, so the pointers stay valid through parseCommandLine.
Parsed parseArgs(std::vector<std::string> args) {
    args.insert(args.begin(), "game");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    Parsed p;
    p.ok = parseCommandLine(int(args.size()), argv.data(), p.options, p.error);
    return p;
}

TEST(CommandLine, NothingGivenIsTheDesktopGame) {
    const Parsed p = parseArgs({});
    ASSERT_TRUE(p.ok) << p.error;
    EXPECT_FALSE(p.options.headless);
    EXPECT_FALSE(p.options.display.windowed);
    // A scale of 0 leaves the window's size to the desktop's room.
    EXPECT_EQ(p.options.display.scale, 0) << "the size the desktop has room for";
    EXPECT_FALSE(p.options.display.integerScale);
    EXPECT_FALSE(p.options.seedGiven);
}

TEST(CommandLine, AHeadlessRunWithEverything) {
    const Parsed p =
        parseArgs({"--headless", "--frames", "30", "--script", "in.txt", "--trace", "t.jsonl", "--shot",
                   "2:f.png", "--shot", "29:dir/last frame.png", "--data", "d", "--seed", "4294967295"});
    ASSERT_TRUE(p.ok) << p.error;
    const RunOptions& o = p.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 30);
    EXPECT_EQ(o.script, "in.txt");
    EXPECT_EQ(o.trace, "t.jsonl");
    ASSERT_EQ(o.shots.size(), 2u);
    EXPECT_EQ(o.shots[0].frame, 2);
    EXPECT_EQ(o.shots[0].path, "f.png");
    EXPECT_EQ(o.shots[1].frame, 29);
    EXPECT_EQ(o.shots[1].path, "dir/last frame.png");
    EXPECT_EQ(o.dataDir, "d");
    EXPECT_TRUE(o.seedGiven);
    EXPECT_EQ(o.seed, 4294967295u);
}

TEST(CommandLine, DesktopOptions) {
    // --help is taken alongside other options, and -h sets the same flag.
    const Parsed p = parseArgs({"--windowed", "--scale", "3", "--data", "/x", "--seed", "0", "--help"});
    ASSERT_TRUE(p.ok) << p.error;
    EXPECT_TRUE(p.options.display.windowed);
    EXPECT_EQ(p.options.display.scale, 3);
    EXPECT_TRUE(p.options.seedGiven);
    EXPECT_EQ(p.options.seed, 0u);
    EXPECT_TRUE(p.options.help);
    EXPECT_TRUE(parseArgs({"-h"}).options.help);
    EXPECT_FALSE(p.options.version);
    EXPECT_TRUE(parseArgs({"--version"}).options.version);
}

TEST(CommandLine, LanguageIsJapaneseUnlessEnglishIsAsked) {
    // Without --lang the language is Japanese. The cases below give only lowercase "ja" and "en".
    EXPECT_EQ(parseArgs({}).options.language, Language::Japanese);
    const struct {
        const char* name;
        Language language;
    } cases[] = {{"ja", Language::Japanese}, {"en", Language::English}};
    for (const auto& c : cases) {
        const Parsed p = parseArgs({"--headless", "--frames", "1", "--lang", c.name});
        ASSERT_TRUE(p.ok) << p.error;
        EXPECT_EQ(p.options.language, c.language) << c.name;
    }
}

TEST(CommandLine, LiveRunsRecordReplayAndTrace) {
    const Parsed p =
        parseArgs({"--integer-scale", "--record", "rec.txt", "--script", "in.txt", "--trace", "t.jsonl"});
    ASSERT_TRUE(p.ok) << p.error;
    EXPECT_FALSE(p.options.headless);
    EXPECT_TRUE(p.options.display.integerScale);
    EXPECT_EQ(p.options.record, "rec.txt");
    EXPECT_EQ(p.options.script, "in.txt");
    EXPECT_EQ(p.options.trace, "t.jsonl");
}

TEST(CommandLine, ShotFileMayHoldAColon) {
    // Only the first colon separates the frame, so "0:C:/shots/a.png" gives frame 0 and the path
    // "C:/shots/a.png".
    const Parsed p = parseArgs({"--headless", "--frames", "1", "--shot", "0:C:/shots/a.png"});
    ASSERT_TRUE(p.ok) << p.error;
    EXPECT_EQ(p.options.shots[0].frame, 0);
    EXPECT_EQ(p.options.shots[0].path, "C:/shots/a.png");
}

TEST(CommandLine, RejectedCommandLines) {
    // Frames must be a positive decimal number with nothing after it; the 20-digit value is too
    // large to be taken. Scales 0 and 17 are refused while 3 is accepted. 4294967296 is one past
    // the largest 32-bit seed, and --lang refuses "EN". --integer-scale takes no value, so its "2"
    // is refused, as is the bare "game.exe".
    const std::vector<std::vector<std::string>> bad = {
        {"--headless"}, // needs --frames
        {"--headless", "--script", "in.txt"},
        {"--frames", "5"}, // needs --headless
        {"--shot", "1:f.png"},
        {"--record"}, // file missing
        {"--integer-scale", "2"},
        {"--headless", "--frames", "0"},
        {"--headless", "--frames", "-3"},
        {"--headless", "--frames", "abc"},
        {"--headless", "--frames", "5x"},
        {"--headless", "--frames", ""},
        {"--headless", "--frames", "99999999999999999999"},
        {"--headless", "--frames"}, // value missing
        {"--headless", "--frames", "1", "--shot", "f.png"},
        {"--headless", "--frames", "1", "--shot", ":f.png"},
        {"--headless", "--frames", "1", "--shot", "1:"},
        {"--headless", "--frames", "1", "--shot", "-1:f.png"},
        {"--headless", "--frames", "1", "--shot", "x:f.png"},
        {"--scale", "0"},
        {"--scale", "17"},
        {"--scale", "two"},
        {"--seed", "-1"},
        {"--seed", "4294967296"},
        {"--seed", "12abc"},
        {"--lang", "fr"},
        {"--lang", "EN"},
        {"--lang", ""},
        {"--lang"},
        {"--fullscreen"},
        {"--bogus", "1"},
        {"game.exe"},
    };
    for (const auto& args : bad) {
        std::string line;
        // Joins the arguments into one line so a failing case can be told apart.
        for (const std::string& a : args) line += a + " ";
        SCOPED_TRACE(line);
        const Parsed p = parseArgs(args);
        EXPECT_FALSE(p.ok);
        // A refusal must also say why.
        EXPECT_FALSE(p.error.empty());
    }
}

TEST(CommandLine, UsageNamesTheProgramAndTheSeedOnlyWhenAsked) {
    // The second argument decides whether --seed is listed: the game's usage lists it and the
    // editor's does not. The editor's usage ends its options with "[--help] [--version]" and a
    // newline.
    const std::string game = usageText("game", true);
    const std::string editor = usageText("editor", false);
    EXPECT_NE(game.find("game --headless --frames N"), std::string::npos) << game;
    EXPECT_NE(game.find("--seed"), std::string::npos);
    EXPECT_EQ(editor.find("--seed"), std::string::npos) << editor;
    EXPECT_NE(editor.find("--shot F:FILE.png"), std::string::npos) << editor;
    EXPECT_NE(editor.find("[--lang en|ja]"), std::string::npos) << editor;
    EXPECT_NE(editor.find("[--help] [--version]\n"), std::string::npos) << editor;
}

} // namespace
