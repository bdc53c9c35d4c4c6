// The editor program run headless from a script: marking a rectangle and
// saving it, the menu keys through the real window procedure, a save into a
// folder that refuses it, the texts in English; and the game playing the
// enemy the editor saved; unsaved rectangles dropped by an enemy change,
// LOAD, Escape or closing the window, and brought back with U.
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data_fixture.h"
#include "data_folder.h"
#include "locked_folder.h"
#include "model/enemy_file.h"
#include "program_run.h"
#include "trace_reader.h"

namespace {

std::string writeScript(const std::string& dir, const std::string& text) {
    const std::string file = dir + "/script.txt";
    writeBytes(file, std::vector<unsigned char>(text.begin(), text.end()));
    return file;
}

// Head row, then the head's rectangle from (100, 50) to (160, 120), then
// back up to SAVE and B for one frame.
const char kMarkHeadAndSave[] =
    "0 keydown DOWN\n0 keydown DOWN\n0 keydown DOWN\n0 keyup DOWN\n"
    "1 move -100 -150\n1 press left\n"
    "2 release left\n"
    "3 move 60 70\n3 press right\n"
    "4 release right\n"
    "5 keydown UP\n5 keydown UP\n5 keydown UP\n5 keyup UP\n"
    "6 keydown B\n"
    "7 keyup B\n";

void expectHeadRect(const TracePart& p) {
    EXPECT_EQ(p.srcX, 100.0f);
    EXPECT_EQ(p.srcY, 50.0f);
    EXPECT_EQ(p.width, 60.0f);
    EXPECT_EQ(p.height, 70.0f);
}

class EditorRun : public DataFolderTest {
protected:
    std::vector<Json> run(const std::string& script, int frames, ProgramResult& result,
                          const std::vector<std::string>& extra = {}) {
        result = runHeadless(EDITOR_BINARY, dir, frames, writeScript(dir, script), trace, extra);
        std::string errors;
        std::vector<Json> lines = readTrace(trace, &errors);
        EXPECT_TRUE(errors.empty()) << errors;
        return lines;
    }
    const std::string trace = path("trace.jsonl");
};

TEST_F(EditorRun, MarksARectangleAndSavesIt) {
    ProgramResult result;
    const std::vector<Json> lines = run(kMarkHeadAndSave, 9, result);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(result.err.empty()) << result.err;
    ASSERT_EQ(lines.size(), 9u);

    // First frame: enemy 0 loaded, the pointer at its start.
    const std::vector<TraceText> first = traceTexts(lines[0]);
    EXPECT_NE(findText(first, "x=200"), nullptr);
    EXPECT_NE(findText(first, "y=200"), nullptr);
    EXPECT_EQ(traceInt(lines[0], "enemyLoaded"), 1);
    EXPECT_EQ(traceInt(lines[0], "menuSelection"), 3);
    const TraceText* cursor = findText(first, "->");
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(cursor->y, 80);

    expectHeadRect(traceParts(lines[8])[Body::head]);
    EXPECT_EQ(traceInt(lines[8], "menuSelection"), 0);

    const std::vector<unsigned char> bytes = readBytes(dir + "/body/QMXD_ene 0.dat");
    ASSERT_EQ(bytes.size(), 528u);
    Body saved{};
    decodeBody(saved, bytes.data(), bytes.size());
    EXPECT_EQ(saved.parts[Body::head].srcX, 100.0f);
    EXPECT_EQ(saved.parts[Body::head].srcY, 50.0f);
    EXPECT_EQ(saved.parts[Body::head].width, 60.0f);
    EXPECT_EQ(saved.parts[Body::head].height, 70.0f);
    EXPECT_EQ(saved.parts[Body::head].life, 4.0f);
}

#ifdef GAME_BINARY
TEST_F(EditorRun, GamePlaysTheSavedEnemy) {
    ProgramResult result;
    run(kMarkHeadAndSave, 9, result);
    ASSERT_EQ(result.exitCode, 0) << result.err;

    const std::string gameTrace = dir + "/game.jsonl";
    const ProgramResult game = runHeadless(
        GAME_BINARY, dir, 5, writeScript(dir, "1 press left\n2 release left\n"), gameTrace, {"--seed", "1"});
    EXPECT_EQ(game.exitCode, 0) << game.err;
    const std::vector<Json> lines = readTrace(gameTrace);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(traceInt(lines[4], "mode"), 1);
    EXPECT_EQ(traceInt(lines[4], "stageLoaded"), 1);
    expectHeadRect(traceParts(lines[4])[Body::head]);
}
#endif

TEST_F(EditorRun, MenuKeysThroughTheWindow) {
    // Up held on row 0 takes back a down press (frame 1); after its release,
    // twelve downs reach row 12, and two more within one frame pass row 13.
    std::string script = "0 keydown UP\n1 keydown DOWN\n1 keyup DOWN\n2 keyup UP\n";
    for (int i = 0; i < 12; ++i) script += "3 keydown NUMPAD2\n";
    script += "3 keyup NUMPAD2\n5 keydown DOWN\n5 keydown DOWN\n5 keyup DOWN\n";
    ProgramResult result;
    const std::vector<Json> lines = run(script, 7, result);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    ASSERT_EQ(lines.size(), 7u);
    const int expected[] = {0, 0, 0, 12, 12, 14, 14};
    for (int f = 0; f < 7; ++f) EXPECT_EQ(traceInt(lines[f], "menuSelection"), expected[f]) << f;
    for (int f = 0; f < 7; ++f) EXPECT_EQ(traceInt(lines[f], "relinkArmed"), 0) << f;
}

TEST_F(EditorRun, SaveIntoALockedFolderKeepsTheFileAndRuns) {
    const std::vector<unsigned char> before = readBytes(dir + "/body/QMXD_ene 0.dat");
    LockedFolder lock(dir + "/body");
    if (!lock.locked()) GTEST_SKIP() << "cannot make a folder unwritable here";
    ProgramResult result;
    const std::vector<Json> lines = run("0 keydown B\n", 10, result);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(lines.size(), 10u);
    EXPECT_EQ(readBytes(dir + "/body/QMXD_ene 0.dat"), before);
    ASSERT_FALSE(result.err.empty());
    EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
}

TEST_F(EditorRun, EscapeEndsWithCode1) {
    ProgramResult result;
    const std::vector<Json> lines = run("2 keydown ESCAPE\n", 10, result);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(lines.size(), 2u);
}

TEST_F(EditorRun, MissingSheetStopsWithItsMessage) {
    std::remove((dir + "/body/ene1.bmp").c_str());
    ProgramResult result;
    run("1 keydown RIGHT\n2 keyup RIGHT\n", 10, result);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("body/ene1.bmp ファイルが見つかりません"), std::string::npos) << result.err;
}

TEST_F(EditorRun, EnglishOnRequest) {
    ProgramResult result;
    const std::vector<Json> lines = run("1 keydown DOWN\n", 2, result, {"--lang", "en"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    ASSERT_EQ(lines.size(), 2u);
    const char* const rows[] = {"SAVE",      "LOAD",       "RESET",      "head",      "torso",
                                "hips",      "right arm",  "right hand", "left arm",  "left hand",
                                "right leg", "right foot", "left leg",   "left foot", "TEST"};
    const std::vector<TraceText> texts = traceTexts(lines[1]);
    std::vector<std::string> menu;
    for (const TraceText& t : texts)
        if (t.x == 500 && t.y < 400) menu.push_back(t.text);
    EXPECT_EQ(menu, std::vector<std::string>(std::begin(rows), std::end(rows)));
    const TraceText* cursor = findText(texts, "->");
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(cursor->y, 40); // on LOAD after one press
    const TraceText* hint = findText(texts, "arrows: enemy");
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->x, 500);
    EXPECT_EQ(hint->y, 460);
    EXPECT_TRUE(hasTextStartingWith(lines[1], "soul x y="));

    std::remove((dir + "/body/ene1.bmp").c_str());
    run("1 keydown RIGHT\n2 keyup RIGHT\n", 10, result, {"--lang", "en"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "body/ene1.bmp: file not found\n");
}

} // namespace

namespace {

// The head's rectangle marked as in kMarkHeadAndSave, left unsaved on the
// head row (frames 0 to 4).
const char kMarkHead[] =
    "0 keydown DOWN\n0 keydown DOWN\n0 keydown DOWN\n0 keyup DOWN\n"
    "1 move -100 -150\n1 press left\n"
    "2 release left\n"
    "3 move 60 70\n3 press right\n"
    "4 release right\n";

// What drops the marked rectangle from frame 5 on, and for a run that goes
// on, the way back to them: the undo key U (0x55) on enemy 0.
struct DropCase {
    const char* name;
    const char* drop;
    bool ends;          // the program ends (exit code 1): the next run brings them back
    const char* back;   // the rest of the run's script
    int frames;         // of the run
    int droppedAtFrame; // a frame that shows the file's rectangle
};

const DropCase kDropCases[] = {
    {"enemy change", "5 keydown RIGHT\n6 keyup RIGHT\n8 keydown LEFT\n9 keyup LEFT\n", false,
     "11 keydown 0x55\n12 keyup 0x55\n", 13, 10},
    {"LOAD", "5 keydown UP\n5 keydown UP\n5 keyup UP\n6 keydown B\n7 keyup B\n", false,
     "9 keydown 0x55\n10 keyup 0x55\n", 11, 8},
    {"Escape", "5 keydown ESCAPE\n", true, "", 10, -1},
    {"closing the window", "5 close\n", true, "", 10, -1},
};

bool fileExists(const std::string& path) { return std::filesystem::exists(path); }

bool isTinyHead(const TracePart& p) {
    return p.srcX == kTinyFigure[Body::head].srcX && p.srcY == kTinyFigure[Body::head].srcY &&
           p.width == kTinyFigure[Body::head].width && p.height == kTinyFigure[Body::head].height;
}

} // namespace

TEST_F(EditorRun, UnsavedRectanglesDroppedAnyWayComeBackWithU) {
    const std::string enemyFile = dir + "/body/QMXD_ene 0.dat";
    const std::string recoveryFile = enemyFile + ".unsaved";
    const std::vector<unsigned char> saved = readBytes(enemyFile);
    for (const DropCase& c : kDropCases) {
        SCOPED_TRACE(c.name);
        std::remove(recoveryFile.c_str());
        ProgramResult result;
        std::vector<Json> lines = run(std::string(kMarkHead) + c.drop + c.back, c.frames, result);
        expectHeadRect(traceParts(lines.at(4))[Body::head]);
        if (!c.ends) {
            EXPECT_EQ(result.exitCode, 0) << result.err;
            EXPECT_TRUE(isTinyHead(traceParts(lines.at(c.droppedAtFrame))[Body::head]));
            expectHeadRect(traceParts(lines.back())[Body::head]);
            // Nothing is written while the editor runs: the rectangles wait
            // in memory for U.
            EXPECT_FALSE(fileExists(recoveryFile));
            EXPECT_EQ(readBytes(enemyFile), saved);
            continue;
        }
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(lines.size(), 5u);
        // The enemy file is as it was; the recovery file beside it holds
        // the whole figure with the marked head, and stderr names it.
        EXPECT_EQ(readBytes(enemyFile), saved);
        const std::vector<unsigned char> kept = readBytes(recoveryFile);
        ASSERT_EQ(kept.size(), 528u);
        Body body{};
        decodeBody(body, kept.data(), kept.size());
        EXPECT_EQ(body.parts[Body::head].srcX, 100.0f);
        EXPECT_EQ(body.parts[Body::head].width, 60.0f);
        EXPECT_EQ(body.parts[Body::torso].width, kTinyFigure[Body::torso].width);
        EXPECT_NE(result.err.find("body/QMXD_ene 0.dat.unsaved"), std::string::npos) << result.err;

        // The next run: the file's rectangles, until U brings the kept ones
        // back; SAVE then writes them and the recovery file goes.
        lines = run("1 keydown 0x55\n2 keyup 0x55\n3 keydown B\n4 keyup B\n", 6, result);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_TRUE(isTinyHead(traceParts(lines.at(0))[Body::head]));
        expectHeadRect(traceParts(lines.at(1))[Body::head]);
        EXPECT_FALSE(fileExists(recoveryFile));
        Body savedNow{};
        const std::vector<unsigned char> bytes = readBytes(enemyFile);
        decodeBody(savedNow, bytes.data(), bytes.size());
        EXPECT_EQ(savedNow.parts[Body::head].srcX, 100.0f);
        writeBytes(enemyFile, saved);
    }
}

TEST_F(EditorRun, NothingUnsavedLeavesNoRecoveryFile) {
    ProgramResult result;
    run("1 keydown RIGHT\n2 keyup RIGHT\n4 keydown ESCAPE\n", 10, result);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.err.empty()) << result.err;
    for (const auto& entry : std::filesystem::directory_iterator(dir + "/body"))
        EXPECT_NE(entry.path().extension(), ".unsaved") << entry.path();
}

#ifdef GAME_BINARY
TEST_F(EditorRun, GameNeverReadsARecoveryFile) {
    // A recovery file of enemy 0 with a head 60 wide; the game plays the
    // enemy file's 20-pixel head.
    ProgramResult result;
    run(std::string(kMarkHead) + "5 keydown ESCAPE\n", 10, result);
    ASSERT_TRUE(fileExists(dir + "/body/QMXD_ene 0.dat.unsaved"));
    const std::string gameTrace = dir + "/game.jsonl";
    const ProgramResult game = runHeadless(
        GAME_BINARY, dir, 5, writeScript(dir, "1 press left\n2 release left\n"), gameTrace, {"--seed", "1"});
    EXPECT_EQ(game.exitCode, 0) << game.err;
    const std::vector<Json> lines = readTrace(gameTrace);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_TRUE(isTinyHead(traceParts(lines[4])[Body::head]));
}
#endif
