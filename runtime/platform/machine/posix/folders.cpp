// The folders a program starts from on a POSIX machine: its own (from
// /proc/self/exe, else argv[0]) and the user's settings folder (XDG); the
// data folder is in posix_common/data_folder.cpp.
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

bool userConfigFolder(std::string& folder, std::string& error) {
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    if (configHome && fs::path(configHome).is_absolute()) {
        folder = configHome;
        return true;
    }
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        error = "cannot find a folder for your settings: neither XDG_CONFIG_HOME nor HOME is set";
        return false;
    }
    folder = (fs::path(home) / ".config").string();
    return true;
}

} // namespace platform
