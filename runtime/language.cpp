/*
 * Keeps the chosen language in one variable and picks the runtime's message table from it.
 */
#include "language.h"

namespace {

Language chosen = Language::Japanese;

// Today's messages, byte for byte; the display message was always English.
const RuntimeTexts kJapanese = {
    "%s ファイルが見つかりません",
    "No display could be opened: ",
};

const RuntimeTexts kEnglish = {
    "%s: file not found",
    "No display could be opened: ",
};

} // namespace

// On an unknown name, `language` is left as it was.
bool parseLanguage(const std::string& name, Language& language) {
    if (name == "ja")
        language = Language::Japanese;
    else if (name == "en")
        language = Language::English;
    else
        return false;
    return true;
}

void setLanguage(Language language) { chosen = language; }

Language currentLanguage() { return chosen; }

// Any value other than English gets the Japanese table.
const RuntimeTexts& runtimeTexts() { return chosen == Language::English ? kEnglish : kJapanese; }
