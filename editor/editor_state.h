// Everything the editor keeps for its whole run: the menu row, the enemy
// counter, the load and relink flags and the Body being edited. One instance,
// `editorState`, lives for the run; the frame steps take it by reference, and
// the runtime's hooks (the menu keys, the trace) are given it as context.
#pragma once
#include <cstdint>

#include "model/body.h"
#include "model/enemy_file.h"

// Menu rows, top to bottom: three commands, the eleven parts head to left
// foot, TEST.
constexpr int32_t kRowSave = 0;
constexpr int32_t kRowLoad = 1;
constexpr int32_t kRowReset = 2;
constexpr int32_t kFirstPartRow = 3;                           // head
constexpr int32_t kRelinkRow = kFirstPartRow + kPartCount - 2; // leftFoot; a frame here arms the relink
constexpr int32_t kTestRow = kRelinkRow + 1;
constexpr int32_t kMenuRows = kTestRow + 1;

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
};

extern EditorState editorState;

// The enemy number of the file and the sheet: 0 to 7.
inline int currentEnemy(const EditorState& editor) { return editor.enemyIndex % kEnemyCount; }

// The menu row of part 1 to 11, and back.
constexpr int32_t rowOfPart(int part) { return kFirstPartRow + part - Body::head; }

// The part a part row edits, or -1 on the other rows.
inline int selectedPart(const EditorState& editor) {
    const int32_t row = editor.menuSelection;
    return (row >= kFirstPartRow && row <= kRelinkRow) ? row - kFirstPartRow + Body::head : -1;
}
