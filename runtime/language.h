// The language of everything a program says: the texts on screen and the
// messages. Chosen once at start-up from --lang (startRun sets it); each
// program then takes its text table for it, and the runtime its messages.
#pragma once
#include <string>

enum class Language { Japanese, English };

// "ja" or "en"; false for anything else.
bool parseLanguage(const std::string& name, Language& language);

void setLanguage(Language language);
// Japanese until setLanguage says otherwise.
Language currentLanguage();

// The runtime's own messages, in one language each.
struct RuntimeTexts {
    const char* fileNotFound; // printf format: the file's name as the program spells it
    const char* noDisplay;    // followed by the system's reason
};

// The table of the current language.
const RuntimeTexts& runtimeTexts();
