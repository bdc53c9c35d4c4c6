// The folders a program starts from in the browser build: the program lies
// at the root of emscripten's file system (the page's data set is /data);
// the user's data folder is found as on a POSIX machine (XDG), in
// emscripten's environment (HOME is /home/web_user, in a page and under
// node alike).
#include <cstdlib>
#include <filesystem>

#include "platform/machine.h"

namespace fs = std::filesystem;

namespace platform {

std::string programFolder(const char*) { return "/"; }

bool userDataFolder(std::string& folder, std::string& error) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && fs::path(dataHome).is_absolute()) {
        folder = dataHome;
        return true;
    }
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        error = "cannot find a folder for your files: neither XDG_DATA_HOME nor HOME is set";
        return false;
    }
    folder = (fs::path(home) / ".local" / "share").string();
    return true;
}

// The page keeps no settings file yet: the settings of a run are its own.
bool userConfigFolder(std::string&, std::string& error) {
    error = "the page keeps no settings";
    return false;
}

} // namespace platform
