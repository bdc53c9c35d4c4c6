/*
 * Writes the editor's four trace keys, turning both flags into 0 or 1 and each value into int64_t
 * for traceField.
 */
#include "editor_trace.h"

void traceEditorKeys(const EditorState& editor, TraceLine& line) {
    traceField(line, "menuSelection", static_cast<int64_t>(editor.menuSelection));
    traceField(line, "enemyIndex", static_cast<int64_t>(editor.enemyIndex));
    traceField(line, "enemyLoaded", static_cast<int64_t>(editor.enemyLoaded ? 1 : 0));
    traceField(line, "relinkArmed", static_cast<int64_t>(editor.relinkArmed ? 1 : 0));
}
