// Every text the editor draws, one table per language: the menu's rows, the
// readouts and the hint, as the bytes handed to drawText (Japanese in
// Shift-JIS), and what it tells the author over the picture and in the
// window's title. startEditor takes the table of the language chosen at
// start-up; the menu, the commands and the notices draw from it.
#pragma once
#include "language.h"
#include "menu_rows.h"

// printf formats of the notices (notice.h) and the title. %s of a file is
// its path in the working folder ("body/QMXD_ene 2.dat"), %s of a part its
// menu row.
struct EditorNoticeTexts {
    const char* title;       // the program's title, the enemy, the mark
    const char* unsavedMark; // the rectangles differ from the enemy file
    const char* enemy;
    const char* enemyNoFile; // the enemy, its missing file
    const char* saved;
    const char* saveFailed;
    const char* loaded;
    const char* nothingToLoad;
    const char* reset;
    const char* keptHere;   // rectangles dropped from the enemy on show
    const char* keptOther;  // dropped from the enemy left: its number twice
    const char* earlierRun; // the recovery file a stopped run left
    const char* broughtBack;
    const char* nothingToBringBack;
    const char* noTorso;
    const char* emptyRect;
    const char* backwardsRect;
    const char* overlap; // two parts
};

struct EditorTexts {
    const char* rows[kMenuRows]; // SAVE, LOAD, RESET, the eleven parts, TEST
    const char* cursor;
    const char* pointerX; // printf formats: the pointer and the soul
    const char* pointerY;
    const char* soul;
    const char* hint; // how to change the enemy
    EditorNoticeTexts notices;
};

extern const EditorTexts kJapaneseEditorTexts;
extern const EditorTexts kEnglishEditorTexts;

const EditorTexts& editorTextsFor(Language language);
