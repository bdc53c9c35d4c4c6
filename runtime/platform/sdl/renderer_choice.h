// How the frame is shown: drawn by the CPU into the window's framebuffer
// (as SDL's software renderer would, sdl_canvas.h) where OpenGL would be
// drawn on the CPU anyway (Mesa's llvmpipe, softpipe or swrast: the frame
// would be converted to 32 bits, uploaded and drawn by two extra threads
// for nothing); SDL's accelerated renderer on a real GPU.
// SDL-free so the rules can be tested alone; sdl_display.cpp asks them once,
// before it makes the window, whose flags depend on the answer.
#pragma once
#include <string>

namespace platform {

// The player's wish, from QMX_RENDERER.
enum class RendererWish { Auto, Software, Accelerated };

// "software", "accelerated", "auto", or nothing at all (null or empty):
// auto. False for anything else (`wish` is then Auto).
bool parseRendererWish(const char* value, RendererWish& wish);

// What an X server tells of its OpenGL, asked without loading any OpenGL
// library (sdl_x11.cpp).
struct XServerGl {
    bool answered = false;   // the X display could be asked at all
    bool dri3 = false;       // direct rendering on a GPU: DRI3...
    bool dri2 = false;       // ...or the older DRI2
    bool glx = false;        // OpenGL through the X server at all
    std::string vendorNames; // the OpenGL client library it names ("mesa", "nvidia"), may be empty
};

// True when OpenGL on this X server can only be drawn on the CPU: the server
// names Mesa's client library (or has no GLX, so only Mesa's EGL could draw),
// and offers neither DRI3 nor DRI2, without which Mesa has no way to a GPU
// and uses its software rasteriser. `glRedirected`: the environment sends
// OpenGL elsewhere (indirect rendering, another Gallium driver, another
// vendor library), so the server's word is not enough.
bool openGlOnlyInSoftware(const XServerGl& server, bool glRedirected);

// What to make, in the order tried.
enum class RendererPlan {
    Software,              // the window's framebuffer, drawn by the CPU (SDL's software
                           // renderer where that cannot be had, the accelerated one if that fails)
    Accelerated,           // SDL's accelerated renderer (the software one if that fails)
    AcceleratedUnlessCpuGl // accelerated, replaced by software when its OpenGL names a CPU rasteriser
};

// The wish first; then SDL_RENDER_DRIVER if the player named a driver
// ("software" or one of the accelerated ones); then what the X server tells.
RendererPlan planRenderer(RendererWish wish, const char* sdlRenderDriver, bool openGlInSoftware);

// True for an OpenGL renderer's name (GL_RENDERER) that draws on the CPU:
// "llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Software Rasterizer"...
bool cpuRasteriser(const char* glRenderer);

} // namespace platform
