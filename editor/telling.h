// What the editor tells the author outside the frame (notice.h): the enemy
// on show and whether its rectangles are saved, in the window's title; what
// SAVE, LOAD, RESET, an enemy change and the undo key did, and a selected
// part's empty, backwards or overlapping rectangle, as notices over the
// picture. The enemy load, the commands and the end of the frame call in.
#pragma once
#include "editor_state.h"
#include "keys.h"

// The notices' lines, bottom up: what just happened, rectangles kept or
// offered back, mistakes.
constexpr int kStatusLine = 0;
constexpr int kKeptLine = 1;
constexpr int kMistakeLine = 2;

// Before an enemy load replaces the Body: keeps its unsaved rectangles.
// Returns the enemy left when rectangles are kept for it, or -1.
int beforeEnemyLoad(EditorState& editor);
// After enemy n is loaded and linked: its rectangles are those of its file;
// tells the enemy's number, rectangles kept from the enemy left, and
// rectangles kept for this one (or left by a stopped run).
void afterEnemyLoad(EditorState& editor, int n, int keptFor);

// The commands' news. `kept`: the rectangles on show were kept first.
void tellSave(const EditorState& editor, int n, bool saved);
void tellLoad(const EditorState& editor, int n, bool loaded, bool kept);
void tellReset(const EditorState& editor, bool kept);

// The end of every frame: the undo key (once per press), the title, and on
// a part row the selected part's mistake.
void tellAuthor(EditorState& editor, const KeyState& keys);

// The stop hook's work (fatal.h): the unsaved rectangles to recovery files.
void keepWorkOnStop(void* editor);
