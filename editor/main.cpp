// The editor program: the shared command line, then the editor. The build
// names it (editor, or qmx-editor as installed) for its usage text.
#include "editor.h"

int main(int argc, char** argv) {
    static EditorState editor;
    return programMain(argc, argv, QMX_PROGRAM_NAME, false, editorProgram(editor));
}
