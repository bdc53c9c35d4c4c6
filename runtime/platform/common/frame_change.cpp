// What changed between two frames (see frame_change.h).
#include "platform/common/frame_change.h"

#include <algorithm>
#include <cstring>

#include "model/screen.h"

namespace platform {

static_assert(kChangeBands * kChangeBandRows == kScreenHeight, "the bands cover the frame");

namespace {
// Whether `count` pixels from `a` and `b` are equal: eight bytes at a time,
// without a branch a step. Natively as fast as the C library's memcmp; in
// WebAssembly faster than emscripten's, which goes at most four bytes at a
// time (the browser's present fell from 0.5 to 0.3 ms a frame at p50).
bool sameSpan(const uint16_t* a, const uint16_t* b, int count) {
    uint64_t diff = 0;
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        uint64_t x = 0, y = 0;
        std::memcpy(&x, a + i, sizeof x);
        std::memcpy(&y, b + i, sizeof y);
        diff |= x ^ y;
    }
    for (; i < count; ++i) diff |= uint64_t(a[i] ^ b[i]);
    return diff == 0;
}

// Rows are searched four pixels (eight bytes) at a time, then pixel by pixel.
bool sameFour(const uint16_t* a, const uint16_t* b, int at) {
    uint64_t x = 0, y = 0;
    std::memcpy(&x, a + at, sizeof x);
    std::memcpy(&y, b + at, sizeof y);
    return x == y;
}

// The first column of [from, to) where the rows differ, or `to`.
int firstDifference(const uint16_t* a, const uint16_t* b, int from, int to) {
    while (from + 4 <= to && sameFour(a, b, from)) from += 4;
    while (from < to && a[from] == b[from]) ++from;
    return from;
}

// One past the last column of [from, to) where the rows differ, or `from`.
int endOfDifference(const uint16_t* a, const uint16_t* b, int from, int to) {
    while (to - 4 >= from && sameFour(a, b, to - 4)) to -= 4;
    while (to > from && a[to - 1] == b[to - 1]) --to;
    return to;
}
} // namespace

int changedBoxes(const uint16_t* shown, const uint16_t* frame, FitRect boxes[kChangeBands]) {
    int count = 0;
    for (int band = 0; band < kChangeBands; ++band) {
        int left = kScreenWidth, right = 0, top = -1, bottom = 0;
        for (int y = band * kChangeBandRows; y < (band + 1) * kChangeBandRows; ++y) {
            const uint16_t* a = shown + size_t(y) * kScreenWidth;
            const uint16_t* b = frame + size_t(y) * kScreenWidth;
            if (sameSpan(a, b, kScreenWidth)) continue;
            // Only columns outside the band's box so far can widen it: each
            // row is searched from its ends up to the box, not across it,
            // and only where a quick look finds a change.
            if (left > 0 && !sameSpan(a, b, left)) left = firstDifference(a, b, 0, left);
            const int from = std::min(right, kScreenWidth);
            if (from < kScreenWidth && !sameSpan(a + from, b + from, kScreenWidth - from))
                right = std::max(right, endOfDifference(a, b, from, kScreenWidth));
            if (top < 0) top = y;
            bottom = y + 1;
        }
        if (top >= 0) boxes[count++] = FitRect{left, top, right - left, bottom - top};
    }
    return count;
}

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
