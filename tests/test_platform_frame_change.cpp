// What changed between two frames: nothing for equal frames; per band of
// rows the smallest box around every changed pixel; copying the boxes makes
// the kept frame equal to the new one.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/screen.h"
#include "platform/common/frame_change.h"

namespace {
using namespace platform;

struct Frames {
    std::vector<uint16_t> shown = std::vector<uint16_t>(size_t(kScreenWidth) * kScreenHeight, 0x1234);
    std::vector<uint16_t> frame = shown;
    void change(int x, int y) { frame[size_t(y) * kScreenWidth + x] ^= 0xFFFF; }
};

TEST(FrameChange, BoxesHoldEveryChangedPixelOfTheirBand) {
    struct Change {
        int x, y;
    };
    struct {
        const char* name;
        std::vector<Change> changes;
        std::vector<FitRect> boxes;
    } cases[] = {
        {"equal frames", {}, {}},
        {"one pixel", {{5, 7}}, {{5, 7, 1, 1}}},
        {"the last pixel", {{639, 479}}, {{639, 479, 1, 1}}},
        {"two corners of one band", {{10, 30}, {600, 59}}, {{10, 30, 591, 30}}},
        {"two bands", {{100, 29}, {101, 30}}, {{100, 29, 1, 1}, {101, 30, 1, 1}}},
        {"a column down the frame",
         {{320, 0}, {320, 200}, {320, 479}},
         {{320, 0, 1, 1}, {320, 200, 1, 1}, {320, 479, 1, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Frames f;
        for (const Change& change : c.changes) f.change(change.x, change.y);
        FitRect boxes[kChangeBands];
        const int count = changedBoxes(f.shown.data(), f.frame.data(), boxes);
        ASSERT_EQ(count, int(c.boxes.size()));
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(boxes[i].x, c.boxes[i].x);
            EXPECT_EQ(boxes[i].y, c.boxes[i].y);
            EXPECT_EQ(boxes[i].width, c.boxes[i].width);
            EXPECT_EQ(boxes[i].height, c.boxes[i].height);
        }
        copyBoxes(f.shown.data(), f.frame.data(), boxes, count);
        EXPECT_EQ(f.shown, f.frame);
    }
}

TEST(FrameChange, AnyChangeIsFoundAndCopied) {
    // Pixels changed at random all over: the kept frame becomes the new one.
    Frames f;
    uint32_t state = 99;
    for (int i = 0; i < 500; ++i) {
        state = state * 1664525u + 1013904223u;
        f.change(int(state >> 8) % kScreenWidth, int(state >> 20) % kScreenHeight);
    }
    FitRect boxes[kChangeBands];
    const int count = changedBoxes(f.shown.data(), f.frame.data(), boxes);
    EXPECT_EQ(count, kChangeBands);
    copyBoxes(f.shown.data(), f.frame.data(), boxes, count);
    EXPECT_EQ(f.shown, f.frame);
    EXPECT_EQ(changedBoxes(f.shown.data(), f.frame.data(), boxes), 0);
}

// The boxes as a plain search finds them: every pixel of the band looked at.
std::vector<FitRect> boxesByLooking(const Frames& f) {
    std::vector<FitRect> boxes;
    for (int band = 0; band < kChangeBands; ++band) {
        int left = kScreenWidth, right = 0, top = -1, bottom = 0;
        for (int y = band * kChangeBandRows; y < (band + 1) * kChangeBandRows; ++y)
            for (int x = 0; x < kScreenWidth; ++x) {
                const size_t at = size_t(y) * kScreenWidth + x;
                if (f.shown[at] == f.frame[at]) continue;
                left = std::min(left, x);
                right = std::max(right, x + 1);
                if (top < 0) top = y;
                bottom = y + 1;
            }
        if (top >= 0) boxes.push_back(FitRect{left, top, right - left, bottom - top});
    }
    return boxes;
}

TEST(FrameChange, BoxesAreTheSmallestAPlainSearchFinds) {
    // Small clusters of changes, as a moving figure and hand make them, in
    // rows whose changes lie inside, across and outside the box so far.
    uint32_t state = 7;
    auto next = [&state](int below) {
        state = state * 1664525u + 1013904223u;
        return int((state >> 8) % uint32_t(below));
    };
    for (int round = 0; round < 50; ++round) {
        SCOPED_TRACE(round);
        Frames f;
        for (int cluster = 0; cluster < 1 + next(6); ++cluster) {
            const int x0 = next(kScreenWidth), y0 = next(kScreenHeight), size = 1 + next(40);
            for (int i = 0; i < 1 + next(30); ++i)
                f.change(std::min(kScreenWidth - 1, x0 + next(size)),
                         std::min(kScreenHeight - 1, y0 + next(size)));
        }
        FitRect boxes[kChangeBands];
        const int count = changedBoxes(f.shown.data(), f.frame.data(), boxes);
        const std::vector<FitRect> expected = boxesByLooking(f);
        ASSERT_EQ(count, int(expected.size()));
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(boxes[i].x, expected[i].x);
            EXPECT_EQ(boxes[i].y, expected[i].y);
            EXPECT_EQ(boxes[i].width, expected[i].width);
            EXPECT_EQ(boxes[i].height, expected[i].height);
        }
    }
}

} // namespace
