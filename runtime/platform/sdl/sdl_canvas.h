// How the frame reaches the window; sdl_display.cpp makes one canvas per
// window. On a GPU: an accelerated SDL renderer, the frame uploaded into a
// texture that the GPU scales. Where every pixel is drawn by the CPU anyway
// (renderer_choice.h): straight into SDL's window framebuffer, the image in
// shared memory that SDL's software renderer would draw into, converted and
// scaled in one pass, only the boxes that changed (frame_change.h), and only
// those sent to the window system. Either way the same picture: letterboxed at 4:3,
// nearest neighbour (frame_scaler.h), the colours of the screenshots.
#pragma once
#include <SDL.h>

#include <string>

#include "platform/common/frame_scaler.h"
#include "platform/sdl/renderer_choice.h"

namespace platform::sdl {

struct Canvas {
    SDL_Window* window = nullptr;
    bool integerScale = false;
    // The renderer's way; no renderer: the framebuffer's.
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    bool texture565 = false; // takes the frame as it is (else widened on upload)
    ColourTable colours;     // to the texture's or the framebuffer's pixels
    FrameScaler scaler;      // the framebuffer's
    // The framebuffer the scaler and the bars were made for.
    SDL_Surface* drawnSurface = nullptr;
    void* drawnPixels = nullptr;
    int drawnWidth = 0, drawnHeight = 0;
};

// The flags the window needs for the plan: OpenGL for the accelerated
// renderers (SDL would make the window again without it).
Uint32 canvasWindowFlags(RendererPlan plan);

// Makes the canvas for the window just made (the plan may fall back: to
// SDL's software renderer where the framebuffer's pixels are no 32-bit RGB,
// to an accelerated renderer where that fails too). False, with a message,
// when nothing can draw into the window.
bool openCanvas(Canvas& canvas, SDL_Window* window, RendererPlan plan, bool integerScale, std::string& error);

// Shows the frame, of which only the boxes changed since the frame shown
// before.
void showBoxes(Canvas& canvas, const uint16_t* frame, const FitRect* boxes, int count);

// Draws the whole window again from the frame on show: exposed, resized,
// switched between window and full screen.
void redrawCanvas(Canvas& canvas, const uint16_t* frame);

// "framebuffer", or the SDL renderer's name ("software", "opengl"...).
std::string canvasName(const Canvas& canvas);

void closeCanvas(Canvas& canvas);

} // namespace platform::sdl
