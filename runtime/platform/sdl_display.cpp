// The SDL window: resizable, or full-screen desktop, the 640x480 RGB565 frame
// letterboxed at 4:3 (nearest neighbour, whole multiples on request), drawn
// again from the last frame whenever the window is exposed or resized;
// Alt+Enter's switch between window and full screen; relative mouse mode
// while the window has the focus. The renderer is chosen before the window
// is made (renderer_choice.h), so the window is made once, with the flags
// that renderer needs; a frame equal to the one on screen is neither
// uploaded nor presented.
#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "model/screen.h"
#include "platform/backends.h"
#include "platform/frame_log.h"
#include "platform/renderer_choice.h"
#include "platform/screen_fit.h"
#include "platform/sdl_x11.h"

namespace platform::sdl {

namespace {
struct WindowState {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    bool videoStarted = false; // our share of SDL's video subsystem
    bool integerScale = false;
    // Full screen without a window manager: a borderless window covering
    // the display, and where the window was before.
    bool fullscreenByHand = false;
    SDL_Rect windowedPlace{};
    Uint32 textureFormat = SDL_PIXELFORMAT_RGB565;
    // A copy of the frame in the texture (black from the window's start).
    std::vector<uint16_t> shown;
    FrameLog log;
};
WindowState gDisplay;

void setHints() {
    // Raw device counts, whatever the size of the window.
    SDL_SetHint(SDL_HINT_MOUSE_RELATIVE_SCALING, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    // Closing the window is the program's close request, not a quit as well.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // Losing the focus in full screen pauses the game; the window stays.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
}

// SDL falls back on its invisible drivers when no window system answers;
// a game nobody can see is no display unless they were asked for by name.
bool invisibleFallback() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return true;
    const std::string name = driver;
    if (name != "offscreen" && name != "dummy") return false;
    const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return !requested || std::string(requested).find(name) == std::string::npos;
}

SDL_Rect usableDesktop(SDL_Window* window) {
    const int index = window ? SDL_GetWindowDisplayIndex(window) : 0;
    SDL_Rect area{0, 0, kScreenWidth, kScreenHeight};
    if (SDL_GetDisplayUsableBounds(index < 0 ? 0 : index, &area) != 0)
        SDL_GetDisplayBounds(index < 0 ? 0 : index, &area);
    return area;
}

// Sizes and centres the window within the usable desktop, its frame (title
// bar, borders, as far as the window manager tells) included.
void fitWindow(SDL_Window* window, int scale) {
    const SDL_Rect area = usableDesktop(window);
    int top = 0, left = 0, bottom = 0, right = 0;
    SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right);
    const int roomWidth = area.w - left - right, roomHeight = area.h - top - bottom;
    const FitRect size = windowSize(roomWidth, roomHeight, scale);
    SDL_SetWindowSize(window, size.width, size.height);
    SDL_SetWindowPosition(window, area.x + left + (roomWidth - size.width) / 2,
                          area.y + top + (roomHeight - size.height) / 2);
}

// What QMX_RENDERER, SDL_RENDER_DRIVER and the X server say (see
// renderer_choice.h). Nothing here loads OpenGL.
RendererPlan chooseRenderer() {
    RendererWish wish = RendererWish::Auto;
    const char* wished = SDL_getenv("QMX_RENDERER");
    if (!parseRendererWish(wished, wish))
        std::fprintf(stderr, "QMX_RENDERER=%s is none of software, accelerated or auto: auto is used\n",
                     wished);
    if (wish != RendererWish::Auto || SDL_GetHint(SDL_HINT_RENDER_DRIVER))
        return planRenderer(wish, SDL_GetHint(SDL_HINT_RENDER_DRIVER), false);
    const char* driver = SDL_GetCurrentVideoDriver();
    bool inSoftware = false;
    if (driver && std::strcmp(driver, "x11") == 0) {
        const bool redirected = SDL_getenv("LIBGL_ALWAYS_INDIRECT") || SDL_getenv("GALLIUM_DRIVER") ||
                                SDL_getenv("__GLX_VENDOR_LIBRARY_NAME");
        inSoftware = openGlOnlyInSoftware(askXServerGl(), redirected);
    }
    return planRenderer(wish, nullptr, inSoftware);
}

SDL_Window* createWindow(const DisplayOptions& options, RendererPlan plan) {
    const FitRect size = windowSize(usableDesktop(nullptr).w, usableDesktop(nullptr).h, options.scale);
    // The accelerated renderers draw with OpenGL (or OpenGL ES): a window
    // made without it would be made again by SDL when they start.
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (plan == RendererPlan::Software ? 0 : SDL_WINDOW_OPENGL);
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, size.width, size.height, flags);
    if (!window) return nullptr;
    SDL_SetWindowMinimumSize(window, kScreenWidth / 4, kScreenHeight / 4);
    fitWindow(window, options.scale);
    return window;
}

// SDL's software renderer, drawing straight into the window's own pixels
// (an X shared-memory image), not through a texture of an accelerated one.
SDL_Renderer* softwareRenderer(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::strcmp(info.name, "software") == 0)
            return SDL_CreateRenderer(window, i, SDL_RENDERER_SOFTWARE);
    }
    return nullptr;
}

SDL_Renderer* acceleratedRenderer(SDL_Window* window) {
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
}

// True when the renderer's OpenGL draws on the CPU (its context is current
// once it exists).
bool drawsOnCpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned kGlRenderer = 0x1F01;
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name && cpuRasteriser(reinterpret_cast<const char*>(name));
}

SDL_Renderer* createRenderer(SDL_Window* window, RendererPlan plan) {
    if (plan == RendererPlan::Software) {
        if (SDL_Renderer* renderer = softwareRenderer(window)) return renderer;
        return acceleratedRenderer(window);
    }
    SDL_Renderer* renderer = acceleratedRenderer(window);
    if (renderer && plan == RendererPlan::AcceleratedUnlessCpuGl && drawsOnCpu(renderer)) {
        SDL_DestroyRenderer(renderer);
        renderer = softwareRenderer(window);
        if (!renderer) renderer = acceleratedRenderer(window);
    }
    return renderer ? renderer : softwareRenderer(window);
}

// The texture's pixel format: the window's own where the renderer takes it
// (SDL's software renderer then scales the frame into the window without
// converting it; from RGB565 it would convert pixel by pixel through its
// slowest blitter, about 10 ms a frame at 2x), else the renderer's first.
// The frame is converted to it once, as it is uploaded.
Uint32 textureFormat(SDL_Renderer* renderer, SDL_Window* window) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || info.num_texture_formats == 0)
        return SDL_PIXELFORMAT_RGB565;
    const Uint32 own = SDL_GetWindowPixelFormat(window);
    for (Uint32 i = 0; i < info.num_texture_formats; ++i)
        if (info.texture_formats[i] == own) return own;
    return info.texture_formats[0];
}

// Makes the renderer and the frame texture for the window just created.
bool createCanvas(RendererPlan plan, std::string& error) {
    gDisplay.renderer = createRenderer(gDisplay.window, plan);
    if (!gDisplay.renderer) {
        error = std::string("cannot draw into the window: ") + SDL_GetError();
        return false;
    }
    gDisplay.textureFormat = textureFormat(gDisplay.renderer, gDisplay.window);
    gDisplay.texture = SDL_CreateTexture(gDisplay.renderer, gDisplay.textureFormat,
                                         SDL_TEXTUREACCESS_STREAMING, kScreenWidth, kScreenHeight);
    if (!gDisplay.texture) {
        error = std::string("cannot make the frame texture: ") + SDL_GetError();
        return false;
    }
    // The frame is opaque: copied, never blended.
    SDL_SetTextureBlendMode(gDisplay.texture, SDL_BLENDMODE_NONE);
    return true;
}

// Draws the texture, letterboxed into whatever size the window has now (in
// pixels, which on a HiDPI screen may be more than its size in points).
void drawTexture() {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(gDisplay.renderer, &width, &height);
    const FitRect r = frameRect(width, height, gDisplay.integerScale);
    const SDL_Rect place{r.x, r.y, r.width, r.height};
    SDL_SetRenderDrawColor(gDisplay.renderer, 0, 0, 0, 255);
    // Only the bars are filled: clearing the whole window first would write
    // every pixel twice, which the software renderer pays for in full.
    FitRect bars[4];
    const int count = barRects(width, height, r, bars);
    for (int i = 0; i < count; ++i) {
        const SDL_Rect bar{bars[i].x, bars[i].y, bars[i].width, bars[i].height};
        SDL_RenderFillRect(gDisplay.renderer, &bar);
    }
    SDL_RenderCopy(gDisplay.renderer, gDisplay.texture, nullptr, &place);
    SDL_RenderPresent(gDisplay.renderer);
}

constexpr size_t kFramePixels = size_t(kScreenWidth) * kScreenHeight;

// Puts the RGB565 frame into the texture, converted to its format.
void upload(const uint16_t* pixels) {
    const int pitch = kScreenWidth * sizeof(uint16_t);
    if (gDisplay.textureFormat == SDL_PIXELFORMAT_RGB565) {
        SDL_UpdateTexture(gDisplay.texture, nullptr, pixels, pitch);
        return;
    }
    void* texels = nullptr;
    int texturePitch = 0;
    if (SDL_LockTexture(gDisplay.texture, nullptr, &texels, &texturePitch) != 0) return;
    SDL_ConvertPixels(kScreenWidth, kScreenHeight, SDL_PIXELFORMAT_RGB565, pixels, pitch,
                      gDisplay.textureFormat, texels, texturePitch);
    SDL_UnlockTexture(gDisplay.texture);
}

// Uploads the frame, keeps a copy of it and shows it.
void showFrame(const uint16_t* pixels) {
    std::memcpy(gDisplay.shown.data(), pixels, kFramePixels * sizeof(uint16_t));
    upload(pixels);
    drawTexture();
}

void blankWindow() {
    static const uint16_t black[kFramePixels] = {};
    gDisplay.shown.resize(kFramePixels);
    showFrame(black);
}

// QMX_FRAME_LOG: the frames' times, for scripts/measure-realtime.
void startFrameLog() {
    const char* path = SDL_getenv("QMX_FRAME_LOG");
    if (!path || !*path) return;
    SDL_RendererInfo info;
    const std::string name = SDL_GetRendererInfo(gDisplay.renderer, &info) == 0 ? info.name : "unknown";
    if (!gDisplay.log.open(path, name)) std::fprintf(stderr, "QMX_FRAME_LOG: cannot write %s\n", path);
}

bool isFullscreen() {
    if (gDisplay.fullscreenByHand) return true;
    return (SDL_GetWindowFlags(gDisplay.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

// Without a window manager: a borderless window over the whole display.
void fullscreenByHand(bool on) {
    SDL_Window* window = gDisplay.window;
    if (on) {
        SDL_GetWindowPosition(window, &gDisplay.windowedPlace.x, &gDisplay.windowedPlace.y);
        SDL_GetWindowSize(window, &gDisplay.windowedPlace.w, &gDisplay.windowedPlace.h);
        SDL_Rect bounds{0, 0, kScreenWidth, kScreenHeight};
        SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window) < 0 ? 0 : SDL_GetWindowDisplayIndex(window),
                             &bounds);
        SDL_SetWindowBordered(window, SDL_FALSE);
        SDL_SetWindowPosition(window, bounds.x, bounds.y);
        SDL_SetWindowSize(window, bounds.w, bounds.h);
    } else {
        const SDL_Rect& place = gDisplay.windowedPlace;
        SDL_SetWindowBordered(window, SDL_TRUE);
        SDL_SetWindowSize(window, place.w, place.h);
        SDL_SetWindowPosition(window, place.x, place.y);
    }
    gDisplay.fullscreenByHand = on;
    SDL_RaiseWindow(window);
}

void setFullscreen(bool on) {
    if (on == isFullscreen()) return;
    if (gDisplay.fullscreenByHand || (on && windowManagerMissing(gDisplay.window)))
        fullscreenByHand(on);
    else
        SDL_SetWindowFullscreen(gDisplay.window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    drawTexture();
}
} // namespace

bool openDisplay(const DisplayOptions& options, std::string& error) {
    closeDisplay();
    setHints();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot open the display: ") + SDL_GetError();
        return false;
    }
    gDisplay.videoStarted = true;
    if (invisibleFallback()) {
        error = "cannot open the display: no window system found (DISPLAY or WAYLAND_DISPLAY not set?)";
        closeDisplay();
        return false;
    }
    gDisplay.integerScale = options.integerScale;
    RendererPlan plan = chooseRenderer();
    gDisplay.window = createWindow(options, plan);
    if (!gDisplay.window && plan != RendererPlan::Software) {
        // No OpenGL for windows here (SDL's dummy driver, a broken install):
        // the software renderer needs none.
        plan = RendererPlan::Software;
        gDisplay.window = createWindow(options, plan);
    }
    if (!gDisplay.window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        closeDisplay();
        return false;
    }
    if (!createCanvas(plan, error)) {
        closeDisplay();
        return false;
    }
    blankWindow();
    if (!options.windowed) setFullscreen(true);
    startFrameLog();
    SDL_StopTextInput();
    resetInput();
    return true;
}

// A frame equal to the one on screen costs one comparison (about 15 us for
// the 600 KB at this machine's memory speed) instead of an upload, a
// conversion and a present; the title screen then costs about the wait.
void presentFrame(const uint16_t* pixels) {
    if (!gDisplay.texture) return;
    const int64_t before = gDisplay.log.active() ? FrameLog::nowNs() : 0;
    const bool changed = std::memcmp(gDisplay.shown.data(), pixels, kFramePixels * sizeof(uint16_t)) != 0;
    if (changed) showFrame(pixels);
    if (gDisplay.log.active()) gDisplay.log.frame(before, FrameLog::nowNs(), changed);
}

void redrawWindow() {
    if (gDisplay.texture) drawTexture();
}

void toggleFullscreen() {
    if (gDisplay.window) setFullscreen(!isFullscreen());
}

void captureMouse(bool captured) {
    if (!gDisplay.window) return;
    // Without relative mode (some drivers lack it) motion still arrives,
    // only bounded by the window: play on rather than fail.
    SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE);
    SDL_ShowCursor(captured ? SDL_DISABLE : SDL_ENABLE);
}

void closeDisplay() {
    gDisplay.log.close();
    captureMouse(false);
    if (gDisplay.texture) SDL_DestroyTexture(gDisplay.texture);
    if (gDisplay.renderer) SDL_DestroyRenderer(gDisplay.renderer);
    if (gDisplay.window) SDL_DestroyWindow(gDisplay.window);
    // Gives back the screen saver and everything else video took over.
    if (gDisplay.videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    gDisplay = WindowState();
}

} // namespace platform::sdl
