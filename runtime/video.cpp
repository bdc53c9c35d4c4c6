#include "video.h"

#include "settings.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "fatal.h"
#include "formats/bmp_reader.h"
#include "language.h"
#include "model/files.h"
#include "model/floatconv.h"
#include "notice.h"
#include "picture_cache.h"
#include "pixels/image_scale.h"
#include "settings.h"
#include "window.h"

Surface backBuffer;
const Surface& primarySurface = backBuffer;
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
        return 0;
    }
    settingsDisplayOpened();
    for (Surface* s : {&backBuffer, &backgroundSurface, &sheetSurface, &effectsSurface}) clearSurface(*s);
    return 1;
}

// The display gets the notices over a copy of the frame; backBuffer stays as
// drawn.
void flipFrame() { platform::presentFrame(presentedPixels(backBuffer)); }

void setColorKey(Surface& surface) { surface.colorKey = true; }

// The picture loadBitmap places: the image cut to 640x480, in RGB565.
static CachedPicture toPicture(const Image& image) {
    CachedPicture picture;
    picture.width = image.width < kScreenWidth ? image.width : kScreenWidth;
    picture.height = image.height < kScreenHeight ? image.height : kScreenHeight;
    picture.pixels.resize(size_t(picture.width) * picture.height);
    for (int row = 0; row < picture.height; ++row)
        for (int col = 0; col < picture.width; ++col) {
            const uint32_t p = image.pixels[size_t(row) * image.width + col];
            picture.pixels[size_t(row) * picture.width + col] =
                rgb565((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
        }
    return picture;
}

// Writes the picture at (x, y), cut to the surface's edges.
static void placePicture(Surface& surface, const CachedPicture& picture, int32_t x, int32_t y) {
    const int64_t left = std::max<int64_t>(0, x),
                  right = std::min<int64_t>(kScreenWidth, int64_t(x) + picture.width);
    if (left >= right) return;
    for (int row = 0; row < picture.height; ++row) {
        const int64_t ty = int64_t(y) + row;
        if (ty < 0 || ty >= kScreenHeight) continue;
        std::memcpy(&surface.at(int(left), int(ty)),
                    &picture.pixels[size_t(row) * picture.width + size_t(left - x)],
                    size_t(right - left) * sizeof(uint16_t));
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

// The key of a picture in the cache: its file's absolute path, so a change
// of working folder cannot mix up two files of one name.
static std::string cacheKey(const std::string& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(std::filesystem::u8path(path), error);
    return error ? path : absolute.u8string();
}

// The picture in the file, refused from its headers before more than them
// is read when it declares more than `maxPixels` or than the file holds.
static bool readPicture(const char* fileName, int64_t fileSize, int64_t maxPixels, Image& image) {
    unsigned char head[kBmpHeadBytes];
    const long headSize = readFilePrefix(fileName, head, sizeof head);
    if (headSize <= 0) return false;
    const std::size_t used = bmpBytesToRead(head, std::size_t(headSize), fileSize, maxPixels);
    if (used == 0) return false;
    std::vector<unsigned char> bytes(used);
    const long got = readFilePrefix(fileName, bytes.data(), used);
    BmpPicture picture;
    if (got <= 0 || !decodeBmp(bytes.data(), std::size_t(got), fileSize, maxPixels, picture)) return false;
    image.width = picture.width;
    image.height = picture.height;
    image.pixels = std::move(picture.pixels);
    return true;
}

// The file decoded and scaled as loadBitmap places it; false when it cannot
// be read or declares too many pixels.
static bool decodePicture(const char* fileName, int64_t fileSize, int32_t width, int32_t height,
                          CachedPicture& picture) {
    Image image;
    if (!readPicture(fileName, fileSize, pixelBudget(width, height), image)) return false;
    picture = toPicture(scaleImage(image, width, height));
    return true;
}

// The picture of the file at width x height: the one the cache keeps, or
// decoded now (`decoded` set) and kept. Null when the file cannot be read
// (its size, which bounds the picture, is part of its stamp).
static const CachedPicture* findOrDecode(const char* fileName, int32_t width, int32_t height,
                                         CachedPicture& fresh, bool& decoded) {
    const std::string path = nativePath(fileName);
    const std::string key = cacheKey(path);
    // The stamp is taken before the file is read: a file changed while it
    // is read is read again next time.
    const FileStamp stamp = fileStamp(fileName);
    decoded = false;
    // A FIFO or a device at a picture's name is refused before it is opened
    // (opening a FIFO would wait for a writer).
    if (stamp.exists && !stamp.regular) return nullptr;
    if (const CachedPicture* cached = findPicture(key, width, height, stamp)) return cached;
    if (!stamp.exists || !decodePicture(fileName, stamp.size, width, height, fresh)) return nullptr;
    decoded = true;
    return &keepPicture(key, width, height, stamp, std::move(fresh));
}

void loadBitmap(Surface& surface, const char* fileName, int32_t x, int32_t y, int32_t width, int32_t height) {
    if (runEnded()) return;
    CachedPicture fresh;
    bool decoded = false;
    const CachedPicture* picture = findOrDecode(fileName, width, height, fresh, decoded);
    if (!picture) {
        char message[512];
        // The name as it lies on disk (wave2/x.wav), the way the player looks for it.
        std::snprintf(message, sizeof message, runtimeTexts().fileNotFound, nativePath(fileName).c_str());
        fatalStop(message);
        return;
    }
    placePicture(surface, *picture, x, y);
}

bool warmBitmap(const char* fileName, int32_t width, int32_t height) {
    CachedPicture fresh;
    bool decoded = false;
    return findOrDecode(fileName, width, height, fresh, decoded) && decoded;
}

void drawPart(Surface& destination, const BodyPart& part, const Surface& source) {
    blitClipped(destination, truncToInt(part.x), truncToInt(part.y), truncToInt(part.width),
                truncToInt(part.height), source, truncToInt(part.srcX), truncToInt(part.srcY), ColorKey::Use);
}

void drawPartOutline(const Body& body, const BodyPart& part, int colour) {
    const BodyPart r = resolvePart(body, part);
    drawRectOutline(backBuffer, r.x, r.y, r.width, r.height, colour);
}
