/*
 * Wires the editor into the runtime: editorProgram hands the runtime startHook and frameHook with
 * the EditorState as their state, and editorHooks gives that same state as context to the key-down
 * and trace hooks. startEditor sets up the window, display, mouse, images and colour keys and
 * leaves enemyLoaded false, so the first frame loads the enemy. Each composeEditorFrame then runs
 * in a fixed order: enemy load, pointer and rectangle, view, enemy keys, cursor, row command, menu
 * texts, notices.
 */
#include "editor.h"

#include <cstdint>

#include "commands.h"
#include "editor_texts.h"
#include "editor_trace.h"
#include "fatal.h"
#include "frame.h"
#include "menu.h"
#include "model/data_files.h"
#include "part_edit.h"
#include "telling.h"
#include "video.h"

namespace {

constexpr int32_t kSpriteSize = 50;

// effectsSurface holds the open hand, gripping hand and hold mark side by side at y=200 (x 0, 50,
// 100), and the 600 by 100 blood strip at its top left.
void loadImages() {
    loadBitmap(effectsSurface, kOpenHandFile, 0, 200, kSpriteSize, kSpriteSize);
    loadBitmap(effectsSurface, kGripHandFile, 50, 200, kSpriteSize, kSpriteSize);
    loadBitmap(effectsSurface, kHoldMarkFile, 100, 200, kSpriteSize, kSpriteSize);
    loadBitmap(effectsSurface, kBloodStripFile, 0, 0, 600, 100);
    loadBitmap(backgroundSurface, kSlopeGroundFile, 0, 0, kScreenWidth, kScreenHeight);
}

void copyWhole(const Surface& source) {
    blitClipped(backBuffer, 0, 0, kScreenWidth, kScreenHeight, source, 0, 0, ColorKey::Ignore);
}

// TEST shows the assembled figure over the ground, the other rows the sheet
// (which covers the whole screen, so the ground is not copied under it).
void drawView(const EditorState& editor) {
    // Only TEST shows the linked figure; every other row, commands included, shows the sheet.
    if (editor.menuSelection == kTestRow) {
        copyWhole(backgroundSurface);
        // Drawn from the last part down to 1, so part 1 is drawn last and ends up on top of the
        // others.
        for (int i = kPartCount - 1; i >= 1; --i) previewPart(editor.body, editor.body.parts[i]);
    } else {
        copyWhole(sheetSurface);
    }
}

void keyDownHook(void* context, int code) {
    menuKeyDown(*static_cast<EditorState*>(context), keyState, code);
}

void traceHook(void* context, TraceLine& line) {
    traceEditorKeys(*static_cast<const EditorState*>(context), line);
}

} // namespace

ProgramHooks editorHooks(EditorState& editor) {
    ProgramHooks hooks;
    hooks.context = &editor;
    hooks.keyDown = keyDownHook;
    hooks.traceKeys = traceHook;
    hooks.tracedBody = &editor.body;
    return hooks;
}

void startEditor(EditorState& editor, const DisplayOptions& display) {
    editor.texts = &editorTextsFor(currentLanguage());
    createMainWindow("ubek_XQ", editorHooks(editor));
    initVideo(display);
    // When the display set-up ended the run, nothing else is set up.
    if (runEnded()) return;
    initMouse(MouseVariant::Editor);
    // The system cursor is hidden by the display itself.
    loadImages();
    setColorKey(sheetSurface);
    setColorKey(effectsSurface);
    editor.enemyLoaded = false;
    // When the run is stopped, keepWorkOnStop writes the recovery files from this state.
    setStopHook(keepWorkOnStop, &editor);
}

void loadEnemyIfNeeded(EditorState& editor) {
    if (editor.enemyLoaded) return;
    const int n = currentEnemy(editor);
    // Must run before loadBody overwrites the Body: it keeps the leaving enemy's unsaved
    // rectangles and returns that enemy's number when any were kept, or -1.
    const int keptFor = beforeEnemyLoad(editor);
    loadBody(editor.body, n);
    loadSheet(n);
    // Loading replaces the parts, so the link for editing is rebuilt before the first frame shows
    // them.
    linkBodyForEdit(editor.body);
    editor.enemyLoaded = true;
    afterEnemyLoad(editor, n, keptFor);
}

void composeEditorFrame(EditorState& editor) {
    loadEnemyIfNeeded(editor);
    pollMouse();
    editPartRect(editor, mouse);
    drawView(editor);
    // Runs before runRowCommand: an arrow held this frame clears enemyLoaded, so a held B is
    // ignored until the new enemy is loaded next frame.
    stepEnemyKeys(editor, keyState);
    drawEditorCursor(mouse);
    // Every frame on the relink row re-arms it; moving to TEST relinks once and disarms it.
    if (editor.menuSelection == kRelinkRow) editor.relinkArmed = true;
    runRowCommand(editor, keyState);
    drawMenuTexts(editor, mouse);
    tellAuthor(editor, keyState);
}

namespace {

void startHook(void* state, const RunOptions& options) {
    startEditor(*static_cast<EditorState*>(state), options.display);
}

// The frame's time argument is not used.
void frameHook(void* state, uint32_t) { composeEditorFrame(*static_cast<EditorState*>(state)); }

} // namespace

Program editorProgram(EditorState& editor) {
    Program program;
    program.state = &editor;
    program.start = startHook;
    program.frame = frameHook;
    return program;
}
