// The user's data folder by the XDG rule, for the machines that follow it
// (Linux; the browser build, in emscripten's environment). Their folders.cpp
// has the program's folder and the settings folder.
#include <cstdlib>
#include <filesystem>

#include "platform/machine.h"

namespace fs = std::filesystem;

namespace platform {

bool userDataFolder(std::string& folder, std::string& error) {
    // XDG_DATA_HOME counts only when set to an absolute path.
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

} // namespace platform
