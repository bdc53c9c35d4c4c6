// The folders a program starts from in the browser build: the program lies
// at the root of emscripten's file system (the page's data set is /data);
// the settings folder is the page's, kept in local storage. The user's data
// folder is found as on a POSIX machine (posix_common/xdg_folders.cpp), in
// emscripten's environment (HOME is /home/web_user, in a page and under
// node alike).
#include <emscripten.h>

#include "platform/machine.h"

// clang-format off
EM_JS(int, qmx_config_folder, (char* name, int size), {
    const folder = Module.qmx && Module.qmx.configFolder ? Module.qmx.configFolder() : "";
    if (!folder || lengthBytesUTF8(folder) >= size) return 0;
    stringToUTF8(folder, name, size);
    return 1;
});
// clang-format on

namespace platform {

std::string programFolder(const char*) { return "/"; }

// The page's settings folder: it fills it from the browser's local storage
// before the program starts and keeps every save there (qmx_web.js, page.js).
// Under node (and on a page that keeps no settings) there is none.
bool userConfigFolder(std::string& folder, std::string& error) {
    char name[256];
    if (!qmx_config_folder(name, int(sizeof name))) {
        error = "this page keeps no settings";
        return false;
    }
    folder = name;
    return true;
}

} // namespace platform
