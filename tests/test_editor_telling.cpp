// What the editor tells the author over the picture and in the title, frame
// by frame on the tiny data set: the enemy on show, SAVE, LOAD and RESET,
// rectangles kept and brought back with U, a selected part's mistakes.
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "editor.h"
#include "editor_fixture.h"
#include "model/enemy_file.h"
#include "notice.h"
#include "telling.h"

namespace {

// Each test gets a started editor with the notices cleared. The English texts are set after the
// start so that the compared strings are English, and one frame runs so that the first step sees
// the start-up notices.
class EditorTelling : public EditorFolder {
public:
    void SetUp() override {
        EditorFolder::SetUp();
        clearNotices();
        startEditor(editor, DisplayOptions{});
        editor.texts = &kEnglishEditorTexts;
        frames(1);
    }
    // Held keys act only when a frame is composed, so the key flags set by the helpers take effect
    // here.
    void frames(int n) {
        for (int i = 0; i < n; ++i) composeEditorFrame(editor);
    }
    // The cursor moves one row per key-down. Both arrows are released afterwards, because a set Up
    // flag would swallow a later Down press, as MenuKeys shows.
    void selectRow(int32_t row) {
        while (editor.menuSelection < row) keyDownMessage(editor, vk::Down);
        while (editor.menuSelection > row) keyDownMessage(editor, vk::Up);
        keyUpMessage(vk::Down);
        keyUpMessage(vk::Up);
    }
    // The key held for `n` frames, then one frame without it.
    void holdKey(int code, int n) {
        keyState[code] = 1;
        frames(n);
        keyState[code] = 0;
        frames(1);
    }
    // One frame with the key held.
    void tap(int code) {
        keyState[code] = 1;
        frames(1);
        keyState[code] = 0;
    }
    // An empty notice line comes back as null and is turned into "" so that it compares as a
    // string.
    std::string line(int n) {
        const char* text = noticeOnShow(n);
        return text ? text : "";
    }
    // A width of 33 differs from the tiny figure's head, which is 20 wide, so a kept or restored
    // edit can be told apart from the file's head.
    void markHead() { editor.body.parts[Body::head].width = 33.0f; }
};

} // namespace

// The steps share one editor and one folder. After each step, the status line, the kept-rectangles
// line and the title are checked, and a trailing " *" in the title marks unsaved changes.
TEST_F(EditorTelling, EachStepSaysWhatItDid) {
    struct Step {
        const char* what;
        void (*act)(EditorTelling&);
        const char* status;
        const char* kept;
        const char* title;
    };
    // Run in order: each step starts where the one before left off.
    const Step steps[] = {
        {"start", [](EditorTelling&) {}, "", "", "ubek_XQ  enemy 0"},
        {"SAVE", [](EditorTelling& t) { t.tap(vk::B); }, "saved body/QMXD_ene 0.dat", "", "ubek_XQ  enemy 0"},
        {"an edit",
         [](EditorTelling& t) {
             t.markHead();
             // The star is expected only after a frame has run on the edited body.
             t.frames(1);
         },
         "saved body/QMXD_ene 0.dat", "", "ubek_XQ  enemy 0 *"},
        {"LOAD",
         [](EditorTelling& t) {
             t.selectRow(kRowLoad);
             t.tap(vk::B);
         },
         "loaded body/QMXD_ene 0.dat", "unsaved rectangles kept: U brings them back", "ubek_XQ  enemy 0"},
        {"U", [](EditorTelling& t) { t.tap(kUndoKey); }, "rectangles brought back: U again swaps them",
         "unsaved rectangles kept: U brings them back", "ubek_XQ  enemy 0 *"},
        {"RESET",
         [](EditorTelling& t) {
             t.selectRow(kRowReset);
             t.tap(vk::B);
         },
         "reset: SAVE to keep it", "unsaved rectangles kept: U brings them back", "ubek_XQ  enemy 0 *"},
        {"next enemy",
         [](EditorTelling& t) {
             t.tap(vk::Right);
             t.frames(1);
         },
         "enemy 1", "enemy 0's unsaved rectangles kept: U on enemy 0 brings them back", "ubek_XQ  enemy 1"},
        {"U with nothing kept", [](EditorTelling& t) { t.tap(kUndoKey); },
         "nothing to bring back for enemy 1",
         "enemy 0's unsaved rectangles kept: U on enemy 0 brings them back", "ubek_XQ  enemy 1"},
        {"an enemy without a file",
         [](EditorTelling& t) {
             // The path is relative, so it names the file in the data folder the fixture works in.
             std::remove("body/QMXD_ene 2.dat");
             t.tap(vk::Right);
             t.frames(1);
         },
         "enemy 2: no body/QMXD_ene 2.dat yet (SAVE makes it)",
         "enemy 0's unsaved rectangles kept: U on enemy 0 brings them back", "ubek_XQ  enemy 2"},
        {"LOAD of no file",
         [](EditorTelling& t) {
             t.selectRow(kRowLoad);
             t.tap(vk::B);
         },
         "nothing loaded: body/QMXD_ene 2.dat is missing",
         "enemy 0's unsaved rectangles kept: U on enemy 0 brings them back", "ubek_XQ  enemy 2"},
        {"back on enemy 0",
         [](EditorTelling& t) {
             t.selectRow(kRowSave);
             // Holding Left steps one enemy per frame, so two frames go from enemy 2 to 1 and then
             // 0.
             t.holdKey(vk::Left, 2);
         },
         "enemy 0", "unsaved rectangles kept: U brings them back", "ubek_XQ  enemy 0"},
        {"U there", [](EditorTelling& t) { t.tap(kUndoKey); }, "rectangles brought back: U again swaps them",
         "unsaved rectangles kept: U brings them back", "ubek_XQ  enemy 0 *"},
    };
    // The frames here take no time, so every notice stays until replaced.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act(*this);
        EXPECT_EQ(line(kStatusLine), step.status);
        EXPECT_EQ(line(kKeptLine), step.kept);
        EXPECT_STREQ(windowTitleShown(), step.title);
    }
}

// B held for five frames runs LOAD every frame. Only the first frame's unsaved edit is kept, so U
// still restores width 33 and not the file's head.
TEST_F(EditorTelling, HeldCommandsKeepTheirNewsOn) {
    // A held LOAD reads the file every frame: the kept rectangles' notice
    // from its first frame stays, and what is kept stays the author's edit.
    markHead();
    selectRow(kRowLoad);
    keyState[vk::B] = 1;
    frames(5);
    keyState[vk::B] = 0;
    EXPECT_EQ(line(kKeptLine), "unsaved rectangles kept: U brings them back");
    tap(kUndoKey);
    EXPECT_EQ(editor.body.parts[Body::head].width, 33.0f);
    // A frame with U released comes before the held U, so it starts as a new press and swaps the
    // rectangles once, back to the tiny head.
    frames(1);
    // A held U acts once.
    holdKey(kUndoKey, 3);
    EXPECT_EQ(editor.body.parts[Body::head].width, kTinyFigure[Body::head].width);
}

TEST_F(EditorTelling, FailedSaveSaysTheFileIsUnchanged) {
    LockedFolder lock("body");
    // Where the folder cannot be made unwritable, the test is skipped instead of failing.
    if (!lock.locked()) GTEST_SKIP() << "cannot make a folder unwritable here";
    tap(vk::B);
    EXPECT_EQ(line(kStatusLine), "could not save body/QMXD_ene 0.dat (the file on disk is unchanged)");
}

TEST_F(EditorTelling, SaveWarnsOfATorsoThatCannotComeOffButSaves) {
    // An empty torso (width 0) and a backwards one (width -30) both save and both warn. Reading
    // enemy 0 back shows the width on disk.
    for (const float width : {0.0f, -30.0f}) {
        SCOPED_TRACE(width);
        editor.body.parts[Body::torso].width = width;
        tap(vk::B);
        EXPECT_EQ(line(kStatusLine), "saved body/QMXD_ene 0.dat");
        EXPECT_EQ(line(kMistakeLine), "torso empty or backwards: the game cannot tear it off");
        Body onDisk{};
        loadBody(onDisk, 0);
        EXPECT_EQ(onDisk.parts[Body::torso].width, width);
        // Clearing the warning makes the next width produce its own warning.
        clearNotice(kMistakeLine);
    }
    editor.body.parts[Body::torso].width = kTinyFigure[Body::torso].width;
    tap(vk::B);
    EXPECT_EQ(line(kMistakeLine), "");
}

// The rectangles are source x, y, width and height. A head 20 high at y 0 only touches the torso,
// while 21 overlaps it by one row. A zero size counts as empty and a negative size as backwards.
TEST_F(EditorTelling, PartRowShowsTheSelectedPartsMistake) {
    struct Case {
        const char* what;
        SheetRect head;
        const char* notice;
    };
    const Case cases[] = {
        {"as drawn, touching the torso", {40, 0, 20, 20}, ""},
        {"empty", {40, 0, 0, 0}, "head: empty rectangle"},
        {"a line", {40, 0, 0, 20}, "head: empty rectangle"},
        {"dragged left", {40, 0, -20, 20}, "head: backwards rectangle"},
        {"dragged up", {40, 0, 20, -20}, "head: backwards rectangle"},
        {"into the torso", {40, 0, 20, 21}, "head overlaps torso"},
        {"over the right arm", {10, 10, 20, 20}, "head overlaps right arm"},
    };
    selectRow(rowOfPart(Body::head));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BodyPart& head = editor.body.parts[Body::head];
        head.srcX = c.head.srcX;
        head.srcY = c.head.srcY;
        head.width = c.head.width;
        head.height = c.head.height;
        frames(1);
        EXPECT_EQ(line(kMistakeLine), c.notice);
    }
    // Only the selected part is told, and leaving the part rows takes the
    // notice away at once.
    selectRow(rowOfPart(Body::torso));
    frames(1);
    EXPECT_EQ(line(kMistakeLine), "");
    selectRow(rowOfPart(Body::rightArm));
    frames(1);
    EXPECT_EQ(line(kMistakeLine), "right arm overlaps head");
    selectRow(kTestRow);
    frames(1);
    EXPECT_EQ(line(kMistakeLine), "");
}
