// The command line and file streams of the machines whose names are bytes
// already (POSIX, the browser): the arguments as main has them, streams
// opened by std::fopen. Added by their machine.cmake.
#include "platform/machine.h"

namespace platform {

std::vector<std::string> commandLineArguments(int argc, char** argv) {
    std::vector<std::string> arguments;
    for (int i = 0; i < argc; ++i) arguments.emplace_back(argv[i] ? argv[i] : "");
    return arguments;
}

std::FILE* openFile(const std::string& path, const char* mode) { return std::fopen(path.c_str(), mode); }

} // namespace platform
