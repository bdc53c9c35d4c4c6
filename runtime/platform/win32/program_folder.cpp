// The folder holding the running program on Windows (see platform.h), in
// UTF-8, from the system's own record of the program's file.
#include <windows.h>

#include <string>

#include "platform/platform.h"

namespace platform {

std::string programFolder(const char* argv0) {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, &path[0], DWORD(path.size()));
        if (length == 0) return std::string(argv0 ? argv0 : "");
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    path.resize(path.find_last_of(L"\\/") + 1);
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, path.c_str(), int(path.size()), nullptr, 0, nullptr, nullptr);
    std::string folder(size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, path.c_str(), int(path.size()), &folder[0], size, nullptr, nullptr);
    return folder;
}

} // namespace platform
