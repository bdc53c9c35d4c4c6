// Where the running program lies, so it can find the data folder beside it.
#include <SDL.h>

#include <filesystem>

#include "platform/platform.h"

namespace platform {

std::string programFolder(const char* argv0) {
    if (char* base = SDL_GetBasePath()) {
        std::string folder = base;
        SDL_free(base);
        return folder;
    }
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::absolute(argv0, ec);
    return (self.parent_path() / "").string();
}

} // namespace platform
