// The XDG rule for a user's folder, for the machines that follow it (Linux;
// the browser build, in emscripten's environment): called by userDataFolder
// (posix_common/xdg_folders.cpp) and Linux's userConfigFolder.
#pragma once
#include <string>

namespace platform {

// $`variable` when that is an absolute path, else $HOME/`underHome`. False
// with a message naming `what` the folder is for when neither is set.
bool xdgFolder(const char* variable, const char* underHome, const char* what, std::string& folder,
               std::string& error);

} // namespace platform
