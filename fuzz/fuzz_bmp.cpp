// Fuzz target: a picture through the whole image path, in every placement
// the programs load pictures with. The bytes are a .bmp file; the project's
// decoder reads it (formats/bmp_reader.h), and loadBitmap scales it and copies it onto
// a surface as the game loads its hand sprites (25x25), the editor its own
// (50x50), both the blood strip (600x100) and a ground (640x480), and a
// stage or the editor an enemy's sheet (its own size). Each run decodes
// afresh: the picture cache is emptied first.
#include <algorithm>
#include <cstdint>

#include "formats/bmp_reader.h"
#include "fuzz_support.h"
#include "picture_cache.h"
#include "video.h"

namespace {

constexpr const char* kPicture = "picture.bmp";

struct Placement {
    Surface* surface;
    int32_t x, y, width, height;
};

const Placement kPlacements[] = {
    {&effectsSurface, 50, 200, 25, 25},   // the game's mark of a held part
    {&effectsSurface, 100, 200, 50, 50},  // the editor's
    {&effectsSurface, 0, 0, 600, 100},    // the blood strip
    {&backgroundSurface, 0, 0, 640, 480}, // a ground
    {&sheetSurface, 0, 0, 0, 0},          // an enemy's sheet
};

// The budget loadBitmap gives a picture drawn into width x height (see
// video.h), for the check below. Should the two ever differ, loadBitmap
// stops on a picture checked as loadable, and the run reports the exit.
int64_t pixelBudget(int32_t width, int32_t height) {
    const int64_t drawnWidth = width > 0 && width < kScreenWidth ? width : kScreenWidth;
    const int64_t drawnHeight = height > 0 && height < kScreenHeight ? height : kScreenHeight;
    return std::max(int64_t(kScreenWidth) * kScreenHeight, kPixelsPerDrawnPixel * drawnWidth * drawnHeight);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    enterWorkFolder(WorkFolder::Empty);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    writeInputFile(kPicture, data, size);
    // Every input is the same file name: the picture cache would hand an
    // earlier input's picture back.
    clearPictureCache();
    for (Surface* surface : {&effectsSurface, &backgroundSurface, &sheetSurface}) clearSurface(*surface);
    // A picture refused for a placement stops the program with its message:
    // only one taken goes on to be scaled and drawn.
    for (const Placement& p : kPlacements) {
        BmpPicture picture;
        if (decodeBmp(data, size, int64_t(size), pixelBudget(p.width, p.height), picture))
            loadBitmap(*p.surface, kPicture, p.x, p.y, p.width, p.height);
    }
    return 0;
}
