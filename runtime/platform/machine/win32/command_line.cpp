// The program's arguments on Windows: main's argv is in the ANSI code page,
// which cannot hold every name (a folder named in Japanese on a Western
// system), so the wide command line is split by CommandLineToArgvW (the
// C runtime's rules) and each argument turned into UTF-8.
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include "platform/machine.h"
#include "wide.h"

namespace platform {

std::vector<std::string> commandLineArguments(int argc, char** argv) {
    std::vector<std::string> arguments;
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide && count == argc) {
        for (int i = 0; i < count; ++i) arguments.push_back(narrow(wide[i]));
    } else {
        // Split otherwise than the C runtime did: main's own arguments, as
        // far as the ANSI code page holds them.
        for (int i = 0; i < argc; ++i) arguments.emplace_back(argv[i] ? argv[i] : "");
    }
    if (wide) LocalFree(wide);
    return arguments;
}

} // namespace platform
