/*
 * Holds one text table per language and formats texts that show numbers into a single static
 * buffer.
 */
#include "game_texts.h"

#include <cstdarg>
#include <cstdio>

// The entries follow the order of the GameTexts fields, so each row must stay in that order.
const GameTexts kJapaneseGameTexts = {
    "Hello!! QMX world!!",
    "normal mode ->L Click!",
    "score attack mode ->R Click!",
    "HIGH SCORE=%4.0f",
    "click R button",
    "%6d",
    "FPS=%4.2f",
    "SOUL x=%4.2f",
    "score=%4.0f",
    "\x82\xa0\x82\xc6=%4.2f\x95\x62", // あと=%4.2f秒 (remaining ... seconds)
    "\x8f\x49\x97\xb9 -> space!",     // 終了 -> space! (finished)
};

// Only the last two entries differ from the Japanese table.
const GameTexts kEnglishGameTexts = {
    "Hello!! QMX world!!", "normal mode ->L Click!", "score attack mode ->R Click!",
    "HIGH SCORE=%4.0f",    "click R button",         "%6d",
    "FPS=%4.2f",           "SOUL x=%4.2f",           "score=%4.0f",
    "time left=%4.2fs",    "time up -> space!",
};

// Any language other than English gets the Japanese table.
const GameTexts& gameTextsFor(Language language) {
    return language == Language::English ? kEnglishGameTexts : kJapaneseGameTexts;
}

namespace {
char textBuffer[256];
}

// Each call overwrites the same buffer, so the returned text holds only until the next call;
// output past 255 characters is cut off.
const char* formatText(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vsnprintf(textBuffer, sizeof textBuffer, format, args);
    va_end(args);
    return textBuffer;
}
