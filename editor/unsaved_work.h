// Rectangles the author has not saved are never dropped without a trace.
// Before an enemy change, LOAD or RESET replaces rectangles that differ from
// the enemy file, they are kept for that enemy, and the undo key (U) swaps
// them back in; when the editor is stopped (Escape, Pause, closing the
// window, a missing sheet), the unsaved rectangles of every enemy go to a
// recovery file beside its enemy file, "body\QMXD_ene 2.dat.unsaved", which
// the next run offers back through U. The game reads only the enemy files,
// never a recovery file. The frame, the commands and the stop hook call in.
#pragma once
#include <string>

#include "model/body.h"
#include "model/enemy_file.h"

struct EditorState;

// Rectangles dropped from one enemy. `held`: there are some; `unsaved`: they
// are not in the enemy file, so a stop writes them to the recovery file
// (again, when they came from there); a SAVE of the enemy clears it.
struct KeptRectangles {
    Body body{};
    bool held = false;
    bool unsaved = false;
};

struct UnsavedWork {
    // The enemy the Body was last loaded for (-1 before the first load),
    // and its rectangles as the enemy file holds them (as loaded or saved).
    int loadedEnemy = -1;
    Body onFile{};
    KeptRectangles kept[kEnemyCount];
};

// The key that swaps kept rectangles back in.
constexpr int kUndoKey = 0x55; // U

// "body\QMXD_ene 2.dat.unsaved" for enemy 2.
std::string recoveryFileName(int n);

// Whether the rectangles of parts 1 to 11 differ, bit for bit.
bool rectanglesDiffer(const Body& a, const Body& b);
// The rectangles on show differ from the loaded enemy's file.
bool hasUnsavedRectangles(const EditorState& editor);

// Keeps the rectangles on show for the loaded enemy when they differ from
// its file (and are not all empty, as RESET leaves them); true when it kept
// them. Called before they are replaced.
bool keepUnsavedRectangles(EditorState& editor);
// The rectangles on show are now those of the file (loaded or saved).
void rectanglesMatchFile(EditorState& editor);

// Rectangles of enemy n are kept and are in no file.
bool hasKeptRectangles(const EditorState& editor, int n);

// Swaps the loaded enemy's kept rectangles with those on show (a second U
// swaps back); false when none are kept.
bool bringBackRectangles(EditorState& editor);

// At an enemy load: when nothing is kept for the enemy yet, its recovery
// file (if a stopped run left one) is read as its kept rectangles; true then.
bool takeRecoveryFile(EditorState& editor, int n);
// After a save: the recovery file of enemy n is no longer needed.
void dropRecoveryFile(EditorState& editor, int n);

// The editor is stopped: every enemy's unsaved rectangles go to its
// recovery file (one line on stderr names each). The stop hook calls it.
void writeRecoveryFiles(const EditorState& editor);
