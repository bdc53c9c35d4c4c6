// The renderer's choice (see renderer_choice.h).
#include "platform/sdl/renderer_choice.h"

#include <algorithm>
#include <cctype>

namespace platform {

namespace {
// A null text becomes an empty string. Each char goes through unsigned char so that std::tolower
// never sees a negative value.
std::string lowerCase(const char* text) {
    std::string lower = text ? text : "";
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return lower;
}

// The first name of a space-separated list.
std::string firstWord(const std::string& list) {
    // Leading spaces are skipped, so "  mesa nvidia" gives "mesa". For the last word, find returns
    // npos and substr takes the rest of the string.
    const size_t start = list.find_first_not_of(' ');
    if (start == std::string::npos) return "";
    return list.substr(start, list.find(' ', start) - start);
}
} // namespace

bool parseRendererWish(const char* value, RendererWish& wish) {
    // Set before parsing, so an unknown name leaves the wish at Auto when false is returned.
    wish = RendererWish::Auto;
    const std::string name = lowerCase(value);
    if (name.empty() || name == "auto") return true;
    if (name == "software") {
        wish = RendererWish::Software;
        return true;
    }
    if (name == "accelerated") {
        wish = RendererWish::Accelerated;
        return true;
    }
    return false;
}

bool openGlOnlyInSoftware(const XServerGl& server, bool glRedirected) {
    // Any DRI path, or OpenGL sent elsewhere, leaves a GPU possible. Otherwise CPU-only means no
    // GLX, or a first vendor of "mesa"; "nvidia mesa" gives false.
    if (!server.answered || glRedirected || server.dri3 || server.dri2) return false;
    return !server.glx || firstWord(server.vendorNames) == "mesa";
}

RendererPlan planRenderer(RendererWish wish, const char* sdlRenderDriver, bool openGlInSoftware) {
    if (wish == RendererWish::Software) return RendererPlan::Software;
    if (wish == RendererWish::Accelerated) return RendererPlan::Accelerated;
    const std::string named = lowerCase(sdlRenderDriver);
    // A driver named in SDL_RENDER_DRIVER is matched without regard to case.
    if (named == "software") return RendererPlan::Software;
    // SDL itself makes the driver named; it is the player's choice.
    if (!named.empty()) return RendererPlan::Accelerated;
    return openGlInSoftware ? RendererPlan::Software : RendererPlan::AcceleratedUnlessCpuGl;
}

// The name is matched by case-insensitive substring, so "Software Rasterizer" matches "software"
// and "llvmpipe (LLVM 15...)" matches "llvmpipe".
bool cpuRasteriser(const char* glRenderer) {
    const std::string name = lowerCase(glRenderer);
    for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "software"})
        if (name.find(cpu) != std::string::npos) return true;
    return false;
}

} // namespace platform
