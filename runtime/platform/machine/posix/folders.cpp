// The folders a program starts from on a POSIX machine: its own (from
// /proc/self/exe, else argv[0]) and the user's data folder (XDG).
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>

#include "platform/machine.h"

namespace fs = std::filesystem;

namespace platform {

std::string programFolder(const char* argv0) {
    char self[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    std::error_code ec;
    fs::path program;
    if (n > 0) {
        self[n] = '\0';
        program = self;
    } else {
        program = fs::absolute(argv0 ? argv0 : "", ec);
    }
    return (program.parent_path() / "").string();
}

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
