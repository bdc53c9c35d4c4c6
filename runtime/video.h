// The display and the program's surfaces, image loading, text, and drawing
// of body parts. Both programs set it up once at start-up (initVideo) and
// draw on backBuffer every frame; endFrame shows it.
#pragma once
#include <cstdint>

#include "model/body.h"
#include "pixels/surface.h"
#include "platform/platform.h"

using platform::DisplayOptions;

extern Surface backBuffer;
// The frame on screen, which headless shots are written from. flipFrame
// shows backBuffer as it is, without copying it, and nothing draws on
// backBuffer between a flip and the next frame's drawing (messages, shots
// and the wait for the frame's end come in between), so until then
// backBuffer is the frame on screen. Read-only: draw on backBuffer.
extern const Surface& primarySurface;
extern Surface backgroundSurface;
extern Surface sheetSurface;
extern Surface effectsSurface;

// Opens the display for the main window (createMainWindow names it) and
// clears the surfaces; 1 on success. No display ends the program with a
// message.
int32_t initVideo(const DisplayOptions& options);

// Shows backBuffer (which then is primarySurface); notices (notice.h) are
// drawn over a copy of it, never on it. Called by endFrame.
void flipFrame();

// Loads a .bmp file into the surface at (x, y), scaled to width x height (a
// 0 keeps the image's own size; shrinking averages, enlarging repeats
// pixels). Only the image's area, cut to the surface, is written. A file that
// cannot be loaded ends the program: "<name> ファイルが見つかりません"
// (runtimeTexts().fileNotFound). So does a picture far larger than the area
// it is drawn into (each side cut to the screen, a 0 read as the screen's):
// it may declare at most 16 times that area's pixels, and always at least a
// screen's worth (640x480), so a 2560x1920 ground or any screen-sized sprite
// still loads, while a file declaring 8192x8192 is refused from its headers.
constexpr int64_t kPixelsPerDrawnPixel = 16;
void loadBitmap(Surface& surface, const char* fileName, int32_t x, int32_t y, int32_t width, int32_t height);

// Decodes the picture that loadBitmap(..., width, height) would place into
// the picture cache, unless it is kept there already, so that loading it
// later costs a copy. Nothing else: a file that cannot be read is left for
// loadBitmap to report. Called between frames by the game's idle hook; true
// when it decoded (took the time).
bool warmBitmap(const char* fileName, int32_t width, int32_t height);

// Makes pixel value 0 transparent in keyed copies from the surface.
void setColorKey(Surface& surface);

// Draws a Shift-JIS (code page 932) string with its top-left corner at
// (x, y), in the colour, on a transparent background.
void drawText(Surface& surface, int32_t x, int32_t y, const char* text, int red, int green, int blue);

// Copies a resolved part's sheet rectangle from the source to its position.
void drawPart(Surface& destination, const BodyPart& part, const Surface& source);

// The outline of a part at its resolved position, on backBuffer.
void drawPartOutline(const Body& body, const BodyPart& part, int colour);
