// The frame's way into the window (see sdl_canvas.h).
#include "platform/sdl/sdl_canvas.h"

#include <cstring>

#include "model/screen.h"
#include "platform/common/frame_change.h"

namespace platform::sdl {

namespace {
constexpr int kFramePitch = kScreenWidth * int(sizeof(uint16_t));

// True for 32-bit pixels of three 8-bit channels (and maybe alpha): those
// the colour table fills; `layout` says where the channels lie.
bool widenable(Uint32 format, PixelLayout& layout) {
    SDL_PixelFormat* f = SDL_AllocFormat(format);
    if (!f) return false;
    const bool fits = f->BytesPerPixel == 4 && f->Rloss == 0 && f->Gloss == 0 && f->Bloss == 0 &&
                      (f->Amask == 0 || f->Aloss == 0);
    layout.redShift = f->Rshift;
    layout.greenShift = f->Gshift;
    layout.blueShift = f->Bshift;
    layout.alwaysSet = f->Amask;
    SDL_FreeFormat(f);
    return fits;
}

// --- The framebuffer -------------------------------------------------------

// The window's framebuffer; when it is new (`fresh`: SDL makes it anew when
// the window's size changes, or seems to, its pixels black), letterboxed:
// the scaler made for its size and the bars filled black. Null when there
// is none.
SDL_Surface* framebuffer(Canvas& canvas, bool& fresh) {
    SDL_Surface* surface = SDL_GetWindowSurface(canvas.window);
    fresh = surface && (surface != canvas.drawnSurface || surface->pixels != canvas.drawnPixels ||
                        surface->w != canvas.drawnWidth || surface->h != canvas.drawnHeight);
    if (!fresh) return surface;
    fitScaler(canvas.scaler, frameRect(surface->w, surface->h, canvas.integerScale));
    FitRect bars[4];
    const int count = barRects(surface->w, surface->h, canvas.scaler.place, bars);
    for (int i = 0; i < count; ++i) {
        const SDL_Rect bar{bars[i].x, bars[i].y, bars[i].width, bars[i].height};
        SDL_FillRect(surface, &bar, SDL_MapRGB(surface->format, 0, 0, 0));
    }
    canvas.drawnSurface = surface;
    canvas.drawnPixels = surface->pixels;
    canvas.drawnWidth = surface->w;
    canvas.drawnHeight = surface->h;
    return surface;
}

// Draws the boxes of the frame and sends them to the window; into a new
// framebuffer, all of it (`whole` asks for that too).
void drawIntoFramebuffer(Canvas& canvas, const uint16_t* frame, const FitRect* boxes, int count, bool whole) {
    bool fresh = false;
    SDL_Surface* surface = framebuffer(canvas, fresh);
    if (!surface) return;
    const FitRect all{0, 0, kScreenWidth, kScreenHeight};
    const bool resized = fresh || whole;
    if (resized) {
        boxes = &all;
        count = 1;
    }
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
    SDL_Rect changed[kChangeBands];
    int sent = 0;
    const FitRect& place = canvas.scaler.place;
    for (int i = 0; i < count; ++i) {
        const FitRect drawn =
            scaleBox(canvas.scaler, canvas.colours, frame, boxes[i], surface->pixels, surface->pitch);
        if (drawn.width > 0 && drawn.height > 0)
            changed[sent++] = SDL_Rect{place.x + drawn.x, place.y + drawn.y, drawn.width, drawn.height};
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (resized)
        SDL_UpdateWindowSurface(canvas.window);
    else if (sent > 0)
        SDL_UpdateWindowSurfaceRects(canvas.window, changed, sent);
}

bool openFramebuffer(Canvas& canvas) {
    PixelLayout layout;
    if (!widenable(SDL_GetWindowPixelFormat(canvas.window), layout)) return false;
    // SDL's own pixels in shared memory, not a texture of an accelerated
    // renderer standing in for them.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Surface* surface = SDL_GetWindowSurface(canvas.window);
    if (!surface || !widenable(surface->format->format, layout)) return false;
    buildColourTable(canvas.colours, layout);
    return true;
}

// --- The renderers ---------------------------------------------------------

// SDL's software renderer, drawing into the window's framebuffer.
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

// The texture's format: the window's own where the renderer takes it and
// the colour table can fill it, else the first such of the renderer's, else
// RGB565 as it is (SDL converts it).
Uint32 textureFormat(Canvas& canvas) {
    SDL_RendererInfo info;
    canvas.texture565 = true;
    if (SDL_GetRendererInfo(canvas.renderer, &info) != 0) return SDL_PIXELFORMAT_RGB565;
    const Uint32 own = SDL_GetWindowPixelFormat(canvas.window);
    Uint32 chosen = SDL_PIXELFORMAT_UNKNOWN;
    PixelLayout layout;
    for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
        const Uint32 format = info.texture_formats[i];
        if (widenable(format, layout) && (chosen == SDL_PIXELFORMAT_UNKNOWN || format == own))
            chosen = format;
    }
    if (chosen == SDL_PIXELFORMAT_UNKNOWN) return SDL_PIXELFORMAT_RGB565;
    widenable(chosen, layout);
    buildColourTable(canvas.colours, layout);
    canvas.texture565 = false;
    return chosen;
}

bool openTexture(Canvas& canvas, std::string& error) {
    const Uint32 format = textureFormat(canvas);
    canvas.texture =
        SDL_CreateTexture(canvas.renderer, format, SDL_TEXTUREACCESS_STREAMING, kScreenWidth, kScreenHeight);
    if (!canvas.texture) {
        error = std::string("cannot make the frame texture: ") + SDL_GetError();
        return false;
    }
    // The frame is opaque: copied, never blended.
    SDL_SetTextureBlendMode(canvas.texture, SDL_BLENDMODE_NONE);
    return true;
}

void upload(Canvas& canvas, const uint16_t* frame, const FitRect& box) {
    const SDL_Rect rect{box.x, box.y, box.width, box.height};
    if (canvas.texture565) {
        SDL_UpdateTexture(canvas.texture, &rect, frame + size_t(box.y) * kScreenWidth + box.x, kFramePitch);
        return;
    }
    void* texels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(canvas.texture, &rect, &texels, &pitch) != 0) return;
    widenBox(canvas.colours, frame, box, texels, pitch);
    SDL_UnlockTexture(canvas.texture);
}

// Draws the texture, letterboxed into whatever size the window has now (in
// pixels, which on a HiDPI screen may be more than its size in points), and
// presents it.
void drawTexture(Canvas& canvas) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(canvas.renderer, &width, &height);
    const FitRect r = frameRect(width, height, canvas.integerScale);
    SDL_SetRenderDrawColor(canvas.renderer, 0, 0, 0, 255);
    SDL_RenderClear(canvas.renderer);
    const SDL_Rect place{r.x, r.y, r.width, r.height};
    SDL_RenderCopy(canvas.renderer, canvas.texture, nullptr, &place);
    SDL_RenderPresent(canvas.renderer);
}
} // namespace

Uint32 canvasWindowFlags(RendererPlan plan) { return plan == RendererPlan::Software ? 0 : SDL_WINDOW_OPENGL; }

bool openCanvas(Canvas& canvas, SDL_Window* window, RendererPlan plan, bool integerScale,
                std::string& error) {
    canvas = Canvas();
    canvas.window = window;
    canvas.integerScale = integerScale;
    if (plan == RendererPlan::Software) {
        if (openFramebuffer(canvas)) return true;
        canvas.renderer = softwareRenderer(window);
        if (!canvas.renderer) canvas.renderer = acceleratedRenderer(window);
    } else {
        canvas.renderer = acceleratedRenderer(window);
        if (canvas.renderer && plan == RendererPlan::AcceleratedUnlessCpuGl && drawsOnCpu(canvas.renderer)) {
            SDL_DestroyRenderer(canvas.renderer);
            canvas.renderer = nullptr;
            if (openFramebuffer(canvas)) return true;
            canvas.renderer = softwareRenderer(window);
        }
        if (!canvas.renderer) canvas.renderer = softwareRenderer(window);
    }
    if (!canvas.renderer) {
        error = std::string("cannot draw into the window: ") + SDL_GetError();
        return false;
    }
    return openTexture(canvas, error);
}

void showBoxes(Canvas& canvas, const uint16_t* frame, const FitRect* boxes, int count) {
    if (!canvas.renderer) {
        drawIntoFramebuffer(canvas, frame, boxes, count, false);
        return;
    }
    for (int i = 0; i < count; ++i) upload(canvas, frame, boxes[i]);
    drawTexture(canvas);
}

void redrawCanvas(Canvas& canvas, const uint16_t* frame) {
    // SDL may have made the framebuffer anew, black, without a change of
    // size, so the whole frame is drawn afresh (a fraction of a millisecond,
    // and only when the window asks for it).
    if (!canvas.renderer)
        drawIntoFramebuffer(canvas, frame, nullptr, 0, true);
    else
        drawTexture(canvas);
}

std::string canvasName(const Canvas& canvas) {
    SDL_RendererInfo info;
    if (!canvas.renderer) return "framebuffer";
    return SDL_GetRendererInfo(canvas.renderer, &info) == 0 ? info.name : "unknown";
}

void closeCanvas(Canvas& canvas) {
    if (canvas.texture) SDL_DestroyTexture(canvas.texture);
    if (canvas.renderer) SDL_DestroyRenderer(canvas.renderer);
    canvas = Canvas();
}

} // namespace platform::sdl
