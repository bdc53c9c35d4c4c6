/*
 * Carries out what the selected menu row does each frame: runRowCommand sends rows up to kRowReset
 * to SAVE, LOAD or RESET, the part rows to outlining every part on the sheet, and TEST to a relink
 * the relink row armed. LOAD and RESET build the new Body in a copy first, so the rectangles it
 * replaces can still be compared and kept for U before the Body is overwritten.
 */
#include "commands.h"

#include <cstdio>

#include "model/enemy_file.h"
#include "model/files.h"
#include "part_edit.h"
#include "telling.h"

// On success rectanglesMatchFile records the Body as matching the file, and the recovery file for
// enemy n is dropped.
void saveCommand(EditorState& editor) {
    const int n = currentEnemy(editor);
    const bool saved = saveBody(editor.body, n);
    tellSave(editor, n, saved);
    if (saved) {
        rectanglesMatchFile(editor);
        dropRecoveryFile(editor, n);
        return;
    }
    // With B held, saving repeats every frame; once the flag is set, later failures show only the
    // notice.
    if (editor.saveFailureReported) return;
    editor.saveFailureReported = true;
    std::fprintf(stderr, "editor: could not save %s; the file on disk is unchanged\n",
                 nativePath(enemyFileName(n).c_str()).c_str());
}

void loadCommand(EditorState& editor) {
    const int n = currentEnemy(editor);
    unsigned char bytes[kEnemyFileSize];
    // At most kEnemyFileSize bytes are read; zero or a failed read counts as no file, and the Body
    // is left untouched.
    const long got = readFilePrefix(enemyFileName(n).c_str(), bytes, sizeof bytes);
    if (got <= 0) {
        tellLoad(editor, n, false, false);
        return;
    }
    // Decoding into a copy lets rectanglesDiffer compare the file's rectangles with the ones on
    // show before those are replaced.
    Body loaded = editor.body;
    decodeBody(loaded, bytes, static_cast<std::size_t>(got));
    // keepUnsavedRectangles runs only when the rectangles actually change, and its result decides
    // the kept notice.
    const bool kept = rectanglesDiffer(loaded, editor.body) && keepUnsavedRectangles(editor);
    editor.body = loaded;
    rectanglesMatchFile(editor);
    tellLoad(editor, n, true, kept);
}

void resetCommand(EditorState& editor) {
    Body emptied = editor.body;
    resetBody(emptied);
    const bool kept = rectanglesDiffer(emptied, editor.body) && keepUnsavedRectangles(editor);
    editor.body = emptied;
    tellReset(editor, kept);
}

namespace {

void runKeyCommand(EditorState& editor, const KeyState& keys) {
    // B held repeats the command every frame; a pending enemy load blocks it.
    if (getKeyB(keys) == 0 || !editor.enemyLoaded) return;
    switch (editor.menuSelection) {
    case kRowSave: saveCommand(editor); break;
    case kRowLoad: loadCommand(editor); break;
    case kRowReset: resetCommand(editor); break;
    default: break;
    }
}

void drawAllOutlines(const EditorState& editor) {
    // Starts at index 1, so part 0 is never outlined; the part of the selected row gets the
    // highlight.
    for (int i = 1; i < kPartCount; ++i)
        drawSheetOutline(editor.body.parts[i], editor.menuSelection == rowOfPart(i) ? 1 : 0);
}

void relinkOnTest(EditorState& editor) {
    if (!editor.relinkArmed) return;
    editor.relinkArmed = false;
    linkBodyForEdit(editor.body);
}

} // namespace

// The rows run commands 0 to kRowReset, part rows up to kRelinkRow, then TEST; any row past TEST
// does nothing.
void runRowCommand(EditorState& editor, const KeyState& keys) {
    const int32_t row = editor.menuSelection;
    if (row <= kRowReset)
        runKeyCommand(editor, keys);
    else if (row <= kRelinkRow)
        drawAllOutlines(editor);
    else if (row == kTestRow)
        relinkOnTest(editor);
}
