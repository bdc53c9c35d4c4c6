// Everything the editor keeps for its whole run: the menu row, the enemy
// counter, the load and relink flags, the Body being edited and the table of
// texts. One instance (main's) lives for the run; the frame steps take
// it by reference, and the runtime's hooks (the menu keys, the trace) are
// given it as context.
#pragma once
#include <cstdint>

#include "editor_texts.h"
#include "menu_rows.h"
#include "model/body.h"
#include "model/enemy_file.h"
#include "unsaved_work.h"

struct EditorState {
    int32_t menuSelection = kRowSave;
    // Enemy counter; the enemy shown is enemyIndex modulo 8. Never negative.
    int32_t enemyIndex = 0;
    // False: the next frame loads the enemy of enemyIndex.
    bool enemyLoaded = false;
    // Set by every frame on the last part row; TEST clears it and relinks.
    bool relinkArmed = false;
    Body body{};
    // A failed save is told once on stderr, not on every frame B is held.
    bool saveFailureReported = false;
    // The texts of the language chosen at start-up.
    const EditorTexts* texts = &kJapaneseEditorTexts;
    // What the author would lose: the enemy the Body was loaded for, its
    // rectangles as the file holds them, the rectangles dropped per enemy.
    UnsavedWork work;
    // What the author was told last: the title's enemy and mark, whether a
    // part row's mistake is on show, the undo key as the last frame saw it.
    int titleEnemy = -1;
    bool titleMarked = false;
    bool mistakeOnShow = false;
    bool undoKeyWasDown = false;
};

// The enemy number of the file and the sheet: 0 to 7.
inline int currentEnemy(const EditorState& editor) { return editor.enemyIndex % kEnemyCount; }

// The menu row of part 1 to 11, and back.
constexpr int32_t rowOfPart(int part) { return kFirstPartRow + part - Body::head; }

// The part a part row edits, or -1 on the other rows.
inline int selectedPart(const EditorState& editor) {
    const int32_t row = editor.menuSelection;
    return (row >= kFirstPartRow && row <= kRelinkRow) ? row - kFirstPartRow + Body::head : -1;
}
