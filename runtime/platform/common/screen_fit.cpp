// The frame's place on a desktop (see screen_fit.h).
#include "platform/common/screen_fit.h"

#include "model/screen.h"

namespace platform {

namespace {
constexpr int kDefaultScale = 2;

// The largest 4:3 size within width x height.
FitRect largestFit(int width, int height) {
    FitRect r;
    // Cross-multiplying compares the output's shape with 4:3 without division; 1000x600 gives
    // 480000 > 384000, so height bounds it: 800x600.
    if (width * kScreenHeight <= height * kScreenWidth) {
        r.width = width;
        r.height = width * kScreenHeight / kScreenWidth;
    } else {
        r.height = height;
        r.width = height * kScreenWidth / kScreenHeight;
    }
    return r;
}
} // namespace

FitRect frameRect(int width, int height, bool wholeMultiples) {
    if (width <= 0 || height <= 0) return FitRect();
    FitRect r = largestFit(width, height);
    if (wholeMultiples) {
        // 1920x1080 first fits 1440x1080, and scale 2 makes it 1280x960; an output under 640 wide
        // gives scale 0 and keeps the shrunk fit.
        const int scale = r.width / kScreenWidth;
        if (scale >= 1) {
            r.width = kScreenWidth * scale;
            r.height = kScreenHeight * scale;
        }
    }
    // Integer halving puts any odd leftover pixel on the right or the bottom.
    r.x = (width - r.width) / 2;
    r.y = (height - r.height) / 2;
    return r;
}

int barRects(int width, int height, const FitRect& frame, FitRect bars[4]) {
    const int right = frame.x + frame.width, bottom = frame.y + frame.height;
    // The top and bottom bars span the full width and the side bars only the frame's rows, so no
    // pixel is covered twice.
    const FitRect all[4] = {
        {0, 0, width, frame.y},
        {0, bottom, width, height - bottom},
        {0, frame.y, frame.x, frame.height},
        {right, frame.y, width - right, frame.height},
    };
    int count = 0;
    for (const FitRect& bar : all)
        if (bar.width > 0 && bar.height > 0) bars[count++] = bar;
    return count;
}

FitRect windowSize(int roomWidth, int roomHeight, int scale) {
    // A non-positive scale takes the default. With 1366x728 of room, 2x (1280x960) fails on
    // height, and 1x gives 640x480.
    for (int s = scale > 0 ? scale : kDefaultScale; s >= 1; --s) {
        if (kScreenWidth * s <= roomWidth && kScreenHeight * s <= roomHeight) {
            FitRect r;
            r.width = kScreenWidth * s;
            r.height = kScreenHeight * s;
            return r;
        }
    }
    // This is reached only when even 1x does not fit the room.
    FitRect r = largestFit(roomWidth, roomHeight);
    // A window too small to see anything in helps nobody.
    if (r.width < kScreenWidth / 4) {
        r.width = kScreenWidth / 4;
        r.height = kScreenHeight / 4;
    }
    return r;
}

} // namespace platform
