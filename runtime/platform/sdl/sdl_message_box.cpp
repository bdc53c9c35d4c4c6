// The message box: SDL's own, shown on the normal desktop after the display
// has been given back, legible whatever the player's locale.
#include <SDL.h>
#include <langinfo.h>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/sdl/sdl_parts.h"

namespace platform::sdl {

namespace {
// SDL's X11 box converts its UTF-8 text through the locale the environment
// names; under C or any other locale that is not UTF-8 the text comes out as
// garbage. The box is then shown under a UTF-8 locale, whatever the player's;
// the record keeps what LC_ALL was, to put it back.
struct LocaleOverride {
    bool active = false;
    bool hadValue = false;
    std::string previous;
};

bool environmentIsUtf8() {
    const std::string current = std::setlocale(LC_CTYPE, nullptr);
    bool utf8 = false;
    if (std::setlocale(LC_CTYPE, "")) utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    std::setlocale(LC_CTYPE, current.c_str());
    return utf8;
}

LocaleOverride useUtf8Locale() {
    LocaleOverride o;
    if (environmentIsUtf8()) return o;
    const std::string current = std::setlocale(LC_CTYPE, nullptr);
    for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"}) {
        if (!std::setlocale(LC_CTYPE, name)) continue;
        const char* before = std::getenv("LC_ALL");
        o.hadValue = before != nullptr;
        if (before) o.previous = before;
        setenv("LC_ALL", name, 1);
        o.active = true;
        break;
    }
    std::setlocale(LC_CTYPE, current.c_str());
    return o;
}

void restoreLocale(const LocaleOverride& o) {
    if (!o.active) return;
    if (o.hadValue)
        setenv("LC_ALL", o.previous.c_str(), 1);
    else
        unsetenv("LC_ALL");
}
} // namespace

bool showMessageBox(const char* caption, const char* text) {
    // The box needs a free pointer to be clicked.
    captureMouse(false);
    const bool ownVideo = !SDL_WasInit(SDL_INIT_VIDEO);
    if (ownVideo && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const LocaleOverride locale = useUtf8Locale();
    const bool shown = SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, caption, text, nullptr) == 0;
    restoreLocale(locale);
    if (ownVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return shown;
}

} // namespace platform::sdl
