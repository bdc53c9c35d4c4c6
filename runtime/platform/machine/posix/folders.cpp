// The folders a program starts from on a POSIX machine: its own (from
// /proc/self/exe, else argv[0]) and the user's settings folder (XDG, as
// the data folder in posix_common/xdg_folders.cpp).
#include <unistd.h>

#include <climits>
#include <filesystem>

#include "platform/machine.h"
#include "platform/machine/posix_common/xdg_folder.h"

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
    return xdgFolder("XDG_CONFIG_HOME", ".config", "settings", folder, error);
}

} // namespace platform
