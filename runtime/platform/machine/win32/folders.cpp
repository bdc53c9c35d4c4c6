// The folders a program starts from on Windows: its own (the module's file
// name) and the user's application data folder (the roaming AppData).
#include <shlobj.h>
#include <windows.h>

#include <cstdlib>

#include "platform/machine.h"
#include "wide.h"

namespace platform {

std::string programFolder(const char* argv0) {
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, &name[0], DWORD(name.size()));
        // A zero length is a failure, so the folder is taken from argv0 instead.
        if (n == 0) break;
        if (n < name.size()) {
            name.resize(n);
            const std::wstring::size_type slash = name.find_last_of(L"\\/");
            return narrow(slash == std::wstring::npos ? L".\\" : name.substr(0, slash + 1));
        }
        // A result that fills the buffer may be cut short, so the buffer doubles and the call
        // repeats: 260, 520, 1040 characters and so on.
        name.resize(name.size() * 2);
    }
    // A null argv0 counts as empty and so gives ".\".
    std::string fallback = argv0 ? argv0 : "";
    const std::string::size_type slash = fallback.find_last_of("\\/");
    return slash == std::string::npos ? ".\\" : fallback.substr(0, slash + 1);
}

bool userDataFolder(std::string& folder, std::string& error) {
    PWSTR path = nullptr;
    if (SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &path) == S_OK && path) {
        folder = narrow(path);
        CoTaskMemFree(path);
        return true;
    }
    // The known-folder buffer is freed on failure too; freeing a null pointer does nothing.
    CoTaskMemFree(path);
    if (const wchar_t* appData = _wgetenv(L"APPDATA")) {
        // An APPDATA that is set but empty counts as missing.
        if (*appData) {
            folder = narrow(appData);
            return true;
        }
    }
    error = "cannot find a folder for your files: Windows names no application data folder (APPDATA)";
    return false;
}

} // namespace platform
