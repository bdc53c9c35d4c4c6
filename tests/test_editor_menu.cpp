// The menu keys (arrows move the cursor inside the key-down handling), the
// enemy keys (held arrows step one enemy per frame) and the menu's texts.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "commands.h"
#include "editor.h"
#include "editor_fixture.h"
#include "editor_state.h"
#include "editor_trace.h"
#include "menu.h"
#include "mouse.h"
#include "temp_dir.h"
#include "trace.h"
#include "trace_reader.h"
#include "video.h"
#include "window.h"

namespace {

// Each test starts and ends with the shared key table cleared, because the key handlers read and
// write the global keyState and a flag left set by one test would change how the next one moves
// the cursor.
class MenuKeys : public ::testing::Test {
protected:
    void SetUp() override { clearKeys(); }
    void TearDown() override { clearKeys(); }
    EditorState editor;
};

// Each case sets the cursor row, sends one key-down and checks the row and that key's flag. A
// press that moves the cursor clears the flag, and a press that cannot move leaves it set. For
// example, 13 plus Down gives row 14 with the flag 0, but 14 plus Down stays at 14 with the flag
// 1.
TEST_F(MenuKeys, OneRowPerKeyDownAndNotPastTheEnds) {
    struct Case {
        int32_t row;
        int key;
        int32_t rowAfter;
        uint8_t flagAfter; // the arrow's flag after its key-down message
    };
    const Case cases[] = {
        {0, vk::Down, 1, 0},   {13, vk::Down, 14, 0},
        {14, vk::Down, 14, 1}, // at the end: no move, the flag stays set
        {5, vk::Up, 4, 0},     {1, vk::Up, 0, 0},
        {0, vk::Up, 0, 1},     {7, vk::B, 7, 1}, // other keys leave the cursor alone
    };
    for (const Case& c : cases) {
        // This clears the flag left by the case before, such as Down still set after the row-14
        // case, so that each case starts from clear keys.
        clearKeys();
        editor.menuSelection = c.row;
        keyDownMessage(editor, c.key);
        EXPECT_EQ(editor.menuSelection, c.rowAfter) << "row " << c.row << " key " << c.key;
        EXPECT_EQ(keyState[c.key], c.flagAfter) << "row " << c.row << " key " << c.key;
    }
}

// From row 10, the first four repeats reach rows 11, 12, 13 and 14, which is kTestRow. The last
// two repeats cannot move, so the flag stays 1 until the key-up clears it.
TEST_F(MenuKeys, HeldDownArrowRepeatsOneRowPerMessage) {
    editor.menuSelection = 10;
    for (int repeat = 0; repeat < 6; ++repeat) keyDownMessage(editor, vk::Down);
    EXPECT_EQ(editor.menuSelection, kTestRow);
    EXPECT_EQ(keyState[vk::Down], 1); // the last repeats found the end
    keyUpMessage(vk::Down);
    EXPECT_EQ(keyState[vk::Down], 0);
}

// The editor starts on row 0, so the Up press cannot move and its flag stays set. While that flag
// is set, a Down press is used up without moving, and its own flag is cleared.
TEST_F(MenuKeys, UpHeldOnTopRowTakesBackADownPress) {
    keyDownMessage(editor, vk::Up);
    ASSERT_EQ(keyState[vk::Up], 1);
    keyDownMessage(editor, vk::Down);
    EXPECT_EQ(editor.menuSelection, 0);
    EXPECT_EQ(keyState[vk::Down], 0);
    EXPECT_EQ(keyState[vk::Up], 1);

    // Once the up arrow is let go, down works again.
    keyUpMessage(vk::Up);
    keyDownMessage(editor, vk::Down);
    EXPECT_EQ(editor.menuSelection, 1);
}

// The hook carries the editor as its context, so calling it through the function pointer has to
// move this test's editor. The flag is set by hand first, as a key-down message would set it.
TEST_F(MenuKeys, HookWorksOnTheStateItIsGiven) {
    const ProgramHooks hooks = editorHooks(editor);
    keyState[vk::Down] = 1;
    hooks.keyDown(hooks.context, vk::Down);
    EXPECT_EQ(editor.menuSelection, 1);
}

// The two presses pass row 13 without a frame in between, so no frame runs on that row. The test
// row's command must then leave the soul at 77 and must not arm the relink.
TEST_F(MenuKeys, TwoStepsFromRow12WithinAFrameSkipTheRelink) {
    Body linked{};
    linkBodyForEdit(linked);
    editor.body = linked;
    // A value no relink would produce, so any relink shows up as a changed x.
    editor.body.parts[Body::soul].x = 77.0f; // as LOAD might have left it
    editor.menuSelection = 12;
    keyDownMessage(editor, vk::Down);
    keyDownMessage(editor, vk::Down);
    ASSERT_EQ(editor.menuSelection, kTestRow);

    runRowCommand(editor, keyState);
    EXPECT_EQ(editor.body.parts[Body::soul].x, 77.0f); // not relinked
    EXPECT_FALSE(editor.relinkArmed);
}

// One enemy-key case: the starting index, which arrows are held, and the expected index, enemy and
// loaded flag. Every case starts with the enemy loaded.
struct EnemyStep {
    int32_t index;
    bool right, left;
    int32_t indexAfter;
    int enemyAfter;
    bool loadedAfter;
};

class EnemyKeys : public ::testing::TestWithParam<EnemyStep> {
protected:
    void TearDown() override { clearKeys(); }
};

TEST_P(EnemyKeys, StepsTheCounter) {
    const EnemyStep& s = GetParam();
    EditorState editor;
    editor.enemyIndex = s.index;
    editor.enemyLoaded = true;
    clearKeys();
    keyState[vk::Right] = s.right;
    keyState[vk::Left] = s.left;
    stepEnemyKeys(editor, keyState);
    EXPECT_EQ(editor.enemyIndex, s.indexAfter);
    EXPECT_EQ(currentEnemy(editor), s.enemyAfter);
    EXPECT_EQ(editor.enemyLoaded, s.loadedAfter);
}

// The expected enemy is the index modulo 8, so 10 gives enemy 2. INT32_MAX is 7 modulo 8, which
// makes it the last enemy, so a right step leads to 0.
INSTANTIATE_TEST_SUITE_P(
    Editor, EnemyKeys,
    ::testing::Values(EnemyStep{0, false, false, 0, 0, true}, EnemyStep{0, true, false, 1, 1, false},
                      EnemyStep{7, true, false, 8, 0, false}, // no upper bound: 8 is enemy 0
                      EnemyStep{9, true, false, 10, 2, false},
                      EnemyStep{0, false, true, 7, 7, false}, // left from 0 wraps to 7
                      EnemyStep{8, false, true, 7, 7, false},
                      EnemyStep{3, true, true, 3, 3, false},            // both: same enemy, reloaded
                      EnemyStep{INT32_MAX, true, false, 0, 0, false})); // enemy 7 -> 0, no overflow

// The default index is 0, and Right stays set for three calls, so each call steps one enemy: 0 to
// 1, 2, then 3.
TEST(EnemyKeysHeld, OneEnemyPerFrameWhileHeld) {
    EditorState editor;
    clearKeys();
    keyState[vk::Right] = 1;
    for (int frame = 0; frame < 3; ++frame) stepEnemyKeys(editor, keyState);
    EXPECT_EQ(editor.enemyIndex, 3);
    clearKeys();
}

// The texts of one frame's menu, as the trace records them.
std::vector<TraceText> drawnMenu(EditorState& editor) {
    const TempDir dir("qmx_editor_menu_");
    const std::string file = dir.file("trace.jsonl");
    EXPECT_TRUE(openTrace(file.c_str()));
    // Only the body is given as the trace source, with no key writer or context, so the line holds
    // the drawn texts and the parts but not the editor's own keys.
    setTraceSource(&editor.body, nullptr, nullptr);
    drawMenuTexts(editor, mouse);
    writeTraceLine(0);
    closeTrace();
    const std::vector<Json> lines = readTrace(file);
    EXPECT_EQ(lines.size(), 1u);
    // The empty check keeps lines[0] in range when the trace could not be written or read.
    return lines.empty() ? std::vector<TraceText>{} : traceTexts(lines[0]);
}

// The rows sit at x 500, 20 pixels apart from y 20, so the cursor for row 4 is at y 20 + 4 × 20 =
// 100. The soul readout rounds 12.4 to 12 and 479.6 to 480. The texts are compared in the order
// they are drawn.
TEST(MenuTexts, RowsCursorReadoutsAndHint) {
    EditorState editor;
    editor.menuSelection = 4;
    editor.body.parts[Body::soul].x = 12.4f;
    editor.body.parts[Body::soul].y = 479.6f;
    mouse.mouseX = 640;
    mouse.mouseY = 0;
    const std::vector<TraceText> texts = drawnMenu(editor);
    // mouse is global and was set above, so it is reset before any other test reads it.
    resetMouseDevice();

    struct Expected {
        int x, y, r, g, b;
        const char* text;
    };
    const Expected expected[] = {
        {500, 20, 150, 150, 150, "SAVE"},
        {500, 40, 150, 150, 150, "LOAD"},
        {500, 60, 150, 150, 150, "RESET"},
        {500, 80, 255, 255, 255, "頭"},
        {500, 100, 255, 255, 255, "胴体"},
        {500, 120, 255, 255, 255, "股"},
        {500, 140, 255, 255, 255, "右の腕（上）"},
        {500, 160, 255, 255, 255, "〃の手"},
        {500, 180, 255, 255, 255, "左の腕"},
        {500, 200, 255, 255, 255, "〃の手"},
        {500, 220, 255, 255, 255, "右の脚"},
        {500, 240, 255, 255, 255, "〃の足"},
        {500, 260, 255, 255, 255, "左の脚"},
        {500, 280, 255, 255, 255, "〃の足"},
        {500, 300, 255, 255, 150, "TEST"},
        {480, 100, 166, 200, 255, "->"},
        {480, 400, 255, 255, 255, "x=640"},
        {480, 420, 255, 255, 255, "y=0"},
        {480, 440, 255, 255, 255, "soul x y=12 480"},
        {500, 460, 255, 255, 150, "矢印で敵画像変更"},
    };
    // Checking the sizes first keeps expected[i] in range inside the loop.
    ASSERT_EQ(texts.size(), std::size(expected));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const Expected& e = expected[i];
        EXPECT_EQ(texts[i].text, e.text) << i;
        EXPECT_EQ(texts[i].x, e.x) << e.text;
        EXPECT_EQ(texts[i].y, e.y) << e.text;
        EXPECT_EQ(texts[i].r, e.r) << e.text;
        EXPECT_EQ(texts[i].g, e.g) << e.text;
        EXPECT_EQ(texts[i].b, e.b) << e.text;
    }
}

// Printed with no decimals, 3.0e38 is 39 digits and -3.0e38 is 40 characters with its minus sign,
// so the line is the prefix, then 39, a space and 40.
TEST(MenuTexts, SoulReadoutOfAHugeOrBrokenSoulStaysOneLine) {
    EditorState editor;
    editor.body.parts[Body::soul].x = 3.0e38f;
    editor.body.parts[Body::soul].y = -3.0e38f;
    const std::vector<TraceText> texts = drawnMenu(editor);
    const TraceText* soulText = nullptr;
    for (const TraceText& t : texts)
        if (t.text.rfind("soul x y=", 0) == 0) soulText = &t;
    ASSERT_NE(soulText, nullptr);
    EXPECT_EQ(soulText->text.size(), std::string("soul x y=").size() + 39 + 1 + 40);
}

// Through the hooks, the trace adds the editor's own keys: booleans are written as 1, and the
// parts list has 12 entries.
TEST(EditorTrace, AddsTheEditorKeys) {
    EditorState editor;
    editor.menuSelection = 13;
    editor.enemyIndex = 9;
    editor.enemyLoaded = true;
    editor.relinkArmed = true;
    const TempDir dir("qmx_editor_trace_");
    const std::string file = dir.file("trace.jsonl");
    ASSERT_TRUE(openTrace(file.c_str()));
    const ProgramHooks hooks = editorHooks(editor);
    setTraceSource(hooks.tracedBody, hooks.traceKeys, hooks.context);
    writeTraceLine(5);
    closeTrace();
    const std::vector<Json> lines = readTrace(file);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(traceInt(lines[0], "menuSelection"), 13);
    EXPECT_EQ(traceInt(lines[0], "enemyIndex"), 9);
    EXPECT_EQ(traceInt(lines[0], "enemyLoaded"), 1);
    EXPECT_EQ(traceInt(lines[0], "relinkArmed"), 1);
    EXPECT_EQ(traceAt(lines[0], "parts").size(), 12u);
}

} // namespace
