// The SDL window: resizable, or full-screen desktop, the 640x480 RGB565 frame
// letterboxed at 4:3 (nearest neighbour, whole multiples on request), drawn
// again from the last frame whenever the window is exposed or resized;
// Alt+Enter's switch between window and full screen; relative mouse mode
// while the window has the focus.
#include <SDL.h>

#include "model/screen.h"
#include "platform/backends.h"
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

SDL_Window* createWindow(const DisplayOptions& options) {
    const FitRect size = windowSize(usableDesktop(nullptr).w, usableDesktop(nullptr).h, options.scale);
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, size.width, size.height, flags);
    if (!window) return nullptr;
    SDL_SetWindowMinimumSize(window, kScreenWidth / 4, kScreenHeight / 4);
    fitWindow(window, options.scale);
    return window;
}

SDL_Renderer* createRenderer(SDL_Window* window) {
    if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0)) return renderer;
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// Makes the renderer and the frame texture for the window just created.
bool createCanvas(std::string& error) {
    gDisplay.renderer = createRenderer(gDisplay.window);
    if (!gDisplay.renderer) {
        error = std::string("cannot draw into the window: ") + SDL_GetError();
        return false;
    }
    gDisplay.texture = SDL_CreateTexture(gDisplay.renderer, SDL_PIXELFORMAT_RGB565,
                                         SDL_TEXTUREACCESS_STREAMING, kScreenWidth, kScreenHeight);
    if (!gDisplay.texture) {
        error = std::string("cannot make the frame texture: ") + SDL_GetError();
        return false;
    }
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
    SDL_RenderClear(gDisplay.renderer);
    SDL_RenderCopy(gDisplay.renderer, gDisplay.texture, nullptr, &place);
    SDL_RenderPresent(gDisplay.renderer);
}

void blankWindow() {
    static const uint16_t black[kScreenWidth * kScreenHeight] = {};
    presentFrame(black);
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
    gDisplay.window = createWindow(options);
    if (!gDisplay.window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        closeDisplay();
        return false;
    }
    if (!createCanvas(error)) {
        closeDisplay();
        return false;
    }
    if (!options.windowed) setFullscreen(true);
    blankWindow();
    SDL_StopTextInput();
    resetInput();
    return true;
}

void presentFrame(const uint16_t* pixels) {
    if (!gDisplay.texture) return;
    SDL_UpdateTexture(gDisplay.texture, nullptr, pixels, kScreenWidth * sizeof(uint16_t));
    drawTexture();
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
    captureMouse(false);
    if (gDisplay.texture) SDL_DestroyTexture(gDisplay.texture);
    if (gDisplay.renderer) SDL_DestroyRenderer(gDisplay.renderer);
    if (gDisplay.window) SDL_DestroyWindow(gDisplay.window);
    // Gives back the screen saver and everything else video took over.
    if (gDisplay.videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    gDisplay = WindowState();
}

} // namespace platform::sdl
