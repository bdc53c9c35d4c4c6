// Every text the editor draws, one table per language: the menu's rows, the
// readouts and the hint, as the bytes handed to drawText (Japanese in
// Shift-JIS). startEditor takes the table of the language chosen at start-up;
// the menu draws from it.
#pragma once
#include "language.h"
#include "menu_rows.h"

struct EditorTexts {
    const char* rows[kMenuRows]; // SAVE, LOAD, RESET, the eleven parts, TEST
    const char* cursor;
    const char* pointerX; // printf formats: the pointer and the soul
    const char* pointerY;
    const char* soul;
    const char* hint; // how to change the enemy
};

extern const EditorTexts kJapaneseEditorTexts;
extern const EditorTexts kEnglishEditorTexts;

const EditorTexts& editorTextsFor(Language language);
