#include "video.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "fatal.h"
#include "language.h"
#include "model/files.h"
#include "model/floatconv.h"
#include "pixels/image_scale.h"
#include "window.h"

Surface primarySurface;
Surface backBuffer;
Surface backgroundSurface;
Surface sheetSurface;
Surface effectsSurface;

int32_t initVideo(const DisplayOptions& options) {
    DisplayOptions window = options;
    window.title = mainWindowTitle();
    std::string error;
    if (!platform::openDisplay(window, error)) {
        const std::string text = runtimeTexts().noDisplay + error;
        fatalStop(text.c_str());
    }
    for (Surface* s : {&primarySurface, &backBuffer, &backgroundSurface, &sheetSurface, &effectsSurface})
        clearSurface(*s);
    return 1;
}

void flipFrame() {
    primarySurface = backBuffer;
    platform::presentFrame(primarySurface.pixels);
}

void setColorKey(Surface& surface) { surface.colorKey = true; }

static void copyImage(Surface& surface, const Image& image, int32_t x, int32_t y) {
    // The area is cut to 640x480 of the image and to the surface's edges.
    const int width = image.width < kScreenWidth ? image.width : kScreenWidth;
    const int height = image.height < kScreenHeight ? image.height : kScreenHeight;
    for (int row = 0; row < height; ++row) {
        const int64_t ty = int64_t(y) + row;
        if (ty < 0 || ty >= kScreenHeight) continue;
        for (int col = 0; col < width; ++col) {
            const int64_t tx = int64_t(x) + col;
            if (tx < 0 || tx >= kScreenWidth) continue;
            const uint32_t p = image.pixels[size_t(row) * image.width + col];
            surface.at(int(tx), int(ty)) = rgb565((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
        }
    }
}

// The most pixels a picture drawn into width x height may declare (see
// video.h).
static int64_t pixelBudget(int32_t width, int32_t height) {
    const int64_t drawnWidth = width > 0 && width < kScreenWidth ? width : kScreenWidth;
    const int64_t drawnHeight = height > 0 && height < kScreenHeight ? height : kScreenHeight;
    const int64_t screen = int64_t(kScreenWidth) * kScreenHeight;
    return std::max(screen, kPixelsPerDrawnPixel * drawnWidth * drawnHeight);
}

void loadBitmap(Surface& surface, const char* fileName, int32_t x, int32_t y, int32_t width, int32_t height) {
    Image image;
    if (!platform::loadBmp(nativePath(fileName).c_str(), image, pixelBudget(width, height))) {
        char message[512];
        // The name as it lies on disk (wave2/x.wav), the way the player looks for it.
        std::snprintf(message, sizeof message, runtimeTexts().fileNotFound, nativePath(fileName).c_str());
        fatalStop(message);
    }
    copyImage(surface, scaleImage(image, width, height), x, y);
}

void drawPart(Surface& destination, const BodyPart& part, const Surface& source) {
    blitClipped(destination, truncToInt(part.x), truncToInt(part.y), truncToInt(part.width),
                truncToInt(part.height), source, truncToInt(part.srcX), truncToInt(part.srcY), ColorKey::Use);
}

void drawPartOutline(const Body& body, const BodyPart& part, int colour) {
    const BodyPart r = resolvePart(body, part);
    drawRectOutline(backBuffer, r.x, r.y, r.width, r.height, colour);
}
