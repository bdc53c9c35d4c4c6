// The user's folders by the XDG rule (posix_common/xdg_folder.h), and by it
// the data folder, for the machines that follow it (Linux; the browser build,
// in emscripten's environment). Their folders.cpp has the program's folder
// and the settings folder.
#include <cstdlib>
#include <filesystem>

#include "platform/machine.h"
#include "platform/machine/posix_common/xdg_folder.h"

namespace fs = std::filesystem;

namespace platform {

bool xdgFolder(const char* variable, const char* underHome, const char* what, std::string& folder,
               std::string& error) {
    // The variable counts only when set to an absolute path.
    const char* set = std::getenv(variable);
    if (set && fs::path(set).is_absolute()) {
        folder = set;
        return true;
    }
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        error = std::string("cannot find a folder for your ") + what + ": neither " + variable +
                " nor HOME is set";
        return false;
    }
    folder = (fs::path(home) / underHome).string();
    return true;
}

bool userDataFolder(std::string& folder, std::string& error) {
    return xdgFolder("XDG_DATA_HOME", ".local/share", "files", folder, error);
}

} // namespace platform
