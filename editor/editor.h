// The editor as a program: its start-up, then one 50 ms frame at a time.
// main() hands editorProgram to programMain; tests call the start-up and the
// frame body directly.
#pragma once
#include "editor_state.h"
#include "run.h"
#include "video.h"
#include "window.h"

// The editor's hooks for the runtime: the menu keys, its trace keys and its
// Body.
ProgramHooks editorHooks(EditorState& editor);

// Window, display, mouse, the hand sprites and blood strip, the ground, the
// colour keys; then the editor's state is set for its first frame.
void startEditor(EditorState& editor, const DisplayOptions& display);

// Loads the enemy of enemyIndex when it changed: its file, its sheet image,
// then the link.
void loadEnemyIfNeeded(EditorState& editor);

// One frame's work between the timer read and endFrame: enemy load, mouse,
// pointer and rectangle, ground, view, enemy keys, cursor, row command, texts.
void composeEditorFrame(EditorState& editor);

// The editor on `editor`, its state for the whole run: startEditor, then
// composeEditorFrame.
Program editorProgram(EditorState& editor);
