// Every text the game draws, one table per language, as the bytes handed to
// drawText (Japanese in Shift-JIS), and the one buffer that texts with
// numbers are formatted into just before they are drawn. startGame takes the
// table of the language chosen at start-up; the title frame and the frame of
// play draw from it.
#pragma once
#include "language.h"

struct GameTexts {
    const char* hello;
    const char* normalMode;
    const char* scoreAttackMode;
    const char* highScore; // printf formats: the number a text shows
    const char* clickR;
    const char* stage;
    const char* fps;
    const char* soul;
    const char* score;
    const char* remaining; // the score-attack clock
    const char* finished;  // the score attack is over
};

extern const GameTexts kJapaneseGameTexts;
extern const GameTexts kEnglishGameTexts;

const GameTexts& gameTextsFor(Language language);

// printf-style formatting into the game's one 256-character text buffer;
// returns the buffer.
const char* formatText(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;
