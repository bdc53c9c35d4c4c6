// What changed between two frames (see frame_change.h).
#include "platform/frame_change.h"

#include <cstring>

#include "model/screen.h"

namespace platform {

// Every row falls in exactly one band.
static_assert(kChangeBands * kChangeBandRows == kScreenHeight, "the bands cover the frame");

// Gives at most one box per band, the smallest rectangle holding every changed pixel of that band.
// Boxes come top to bottom, and a band without change adds none.
int changedBoxes(const uint16_t* shown, const uint16_t* frame, FitRect boxes[kChangeBands]) {
    int count = 0;
    for (int band = 0; band < kChangeBands; ++band) {
        // A top of -1 means no changed row in the band yet.
        int left = kScreenWidth, right = 0, top = -1, bottom = 0;
        for (int y = band * kChangeBandRows; y < (band + 1) * kChangeBandRows; ++y) {
            const uint16_t* a = shown + size_t(y) * kScreenWidth;
            const uint16_t* b = frame + size_t(y) * kScreenWidth;
            if (std::memcmp(a, b, kScreenWidth * sizeof(uint16_t)) == 0) continue;
            // memcmp found a difference, so both scans stop inside the row.
            int first = 0, last = kScreenWidth - 1;
            while (a[first] == b[first]) ++first;
            while (a[last] == b[last]) --last;
            if (first < left) left = first;
            // The right edge is exclusive: changes in columns 10 to 19 give x 10 and width 10.
            if (last + 1 > right) right = last + 1;
            if (top < 0) top = y;
            bottom = y + 1;
        }
        if (top >= 0) boxes[count++] = FitRect{left, top, right - left, bottom - top};
    }
    return count;
}

// Copies only the boxes' pixels, so after boxes from changedBoxes on the same pair, shown equals
// frame.
void copyBoxes(uint16_t* shown, const uint16_t* frame, const FitRect* boxes, int count) {
    for (int i = 0; i < count; ++i) {
        const FitRect& box = boxes[i];
        for (int y = box.y; y < box.y + box.height; ++y) {
            const size_t at = size_t(y) * kScreenWidth + size_t(box.x);
            std::memcpy(shown + at, frame + at, size_t(box.width) * sizeof(uint16_t));
        }
    }
}

} // namespace platform
