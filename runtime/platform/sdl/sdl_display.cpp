// The SDL window: resizable, or full-screen desktop, the 640x480 RGB565 frame
// letterboxed at 4:3 (nearest neighbour, whole multiples on request), drawn
// again from the last frame whenever the window is exposed or resized;
// Alt+Enter's switch between window and full screen; relative mouse mode
// while the window has the focus. The way the frame is drawn is chosen
// before the window is made (renderer_choice.h, sdl_canvas.h), so the
// window is made once, with the flags it needs; only the boxes in which a
// frame differs from the one on show are drawn (frame_change.h), and a
// frame equal to it costs one comparison.
#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "model/screen.h"
#include "platform/common/frame_change.h"
#include "platform/common/frame_log.h"
#include "platform/common/screen_fit.h"
#include "platform/sdl/renderer_choice.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/sdl_parts.h"
#include "platform/sdl/sdl_x11.h"

namespace platform::sdl {

namespace {
struct WindowState {
    SDL_Window* window = nullptr;
    Canvas canvas;
    bool videoStarted = false; // our share of SDL's video subsystem
    // Full screen without a window manager: a borderless window covering
    // the display, and where the window was before.
    bool fullscreenByHand = false;
    SDL_Rect windowedPlace{};
    // A copy of the frame on show (black from the window's start).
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
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | canvasWindowFlags(plan);
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, size.width, size.height, flags);
    if (!window) return nullptr;
    SDL_SetWindowMinimumSize(window, kScreenWidth / 4, kScreenHeight / 4);
    fitWindow(window, options.scale);
    return window;
}

constexpr size_t kFramePixels = size_t(kScreenWidth) * kScreenHeight;

void blankWindow() {
    gDisplay.shown.assign(kFramePixels, 0);
    const FitRect whole{0, 0, kScreenWidth, kScreenHeight};
    showBoxes(gDisplay.canvas, gDisplay.shown.data(), &whole, 1);
}

// QMX_FRAME_LOG: the frames' times, for scripts/measure-realtime.
void startFrameLog() {
    const char* path = SDL_getenv("QMX_FRAME_LOG");
    if (!path || !*path) return;
    if (!gDisplay.log.open(path, canvasName(gDisplay.canvas)))
        std::fprintf(stderr, "QMX_FRAME_LOG: cannot write %s\n", path);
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
    redrawWindow();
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
    if (!openCanvas(gDisplay.canvas, gDisplay.window, plan, options.integerScale, error)) {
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

// A frame equal to the one on show costs one comparison (about 16 us for
// the 600 KB at this machine's memory speed; bench_present); the title
// screen then costs about the wait.
void presentFrame(const uint16_t* pixels) {
    if (!gDisplay.window) return;
    const int64_t before = gDisplay.log.active() ? FrameLog::nowNs() : 0;
    FitRect boxes[kChangeBands];
    const int count = changedBoxes(gDisplay.shown.data(), pixels, boxes);
    if (count > 0) {
        copyBoxes(gDisplay.shown.data(), pixels, boxes, count);
        showBoxes(gDisplay.canvas, pixels, boxes, count);
    }
    if (gDisplay.log.active()) gDisplay.log.frame(before, FrameLog::nowNs(), count > 0);
}

void redrawWindow() {
    if (gDisplay.window) redrawCanvas(gDisplay.canvas, gDisplay.shown.data());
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

void setTitle(const char* title) {
    if (gDisplay.window) SDL_SetWindowTitle(gDisplay.window, title);
}

void closeDisplay() {
    gDisplay.log.close();
    captureMouse(false);
    closeCanvas(gDisplay.canvas);
    if (gDisplay.window) SDL_DestroyWindow(gDisplay.window);
    // Gives back the screen saver and everything else video took over.
    if (gDisplay.videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    gDisplay = WindowState();
}

} // namespace platform::sdl
