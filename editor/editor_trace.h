// The editor's keys in the headless trace: the menu row, the enemy counter
// and the load and relink flags.
#pragma once
#include "editor_state.h"
#include "trace.h"

// Adds menuSelection, enemyIndex, enemyLoaded and relinkArmed.
void traceEditorKeys(const EditorState& editor, TraceLine& line);
