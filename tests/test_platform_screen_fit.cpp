// The frame's place on a desktop: letterboxing, whole multiples, and the
// window's size for the room the desktop has.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/common/screen_fit.h"

namespace {
using platform::FitRect;

// Each case is traced through the fit. At 1920x1080 the height limits, so the width is 1080*4/3 =
// 1440 and x = (1920-1440)/2 = 240. At 800x1000 the width limits, so the height is 800*3/4 = 600
// and y = (1000-600)/2 = 200. With whole multiples, 1024x768 holds only 1x, centred at (192, 144),
// and 1920x1080 holds 2x (3x would be 1440 tall), centred at (320, 60). Below 1x, 320x480 falls
// back to the stretched fit, 320x240 at y = 120. A zero width gives an all-zero rectangle.
TEST(ScreenFit, FrameIsLetterboxedAtFourToThree) {
    struct {
        const char* name;
        int width, height;
        bool whole;
        FitRect expected;
    } cases[] = {
        {"exact", 640, 480, false, {0, 0, 640, 480}},
        {"twice", 1280, 960, false, {0, 0, 1280, 960}},
        {"wide screen: bars left and right", 1920, 1080, false, {240, 0, 1440, 1080}},
        {"tall window: bars above and below", 800, 1000, false, {0, 200, 800, 600}},
        {"in between, stretched to fit", 1024, 768, false, {0, 0, 1024, 768}},
        {"whole multiples: 1x in 1024x768", 1024, 768, true, {192, 144, 640, 480}},
        {"whole multiples: 2x in 1920x1080", 1920, 1080, true, {320, 60, 1280, 960}},
        {"whole multiples, smaller than 1x: shrunk", 320, 480, true, {0, 120, 320, 240}},
        {"nothing to draw into", 0, 480, false, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        // Names the failing case in gtest's output, since every case shares the same four checks.
        SCOPED_TRACE(c.name);
        const FitRect r = platform::frameRect(c.width, c.height, c.whole);
        EXPECT_EQ(r.x, c.expected.x);
        EXPECT_EQ(r.y, c.expected.y);
        EXPECT_EQ(r.width, c.expected.width);
        EXPECT_EQ(r.height, c.expected.height);
    }
}

// The bars are drawn instead of clearing the whole window: with the frame
// they must cover every pixel of the output once, or old pixels would show.
TEST(ScreenFit, BarsAndFrameCoverTheOutputOnce) {
    struct {
        const char* name;
        int width, height;
        bool whole;
        // The number of bar rectangles barRects is expected to return for this case, from 0 to the
        // 4 the array below holds.
        int bars;
    } cases[] = {
        {"exact", 640, 480, false, 0},
        {"wide: left and right", 1920, 1080, false, 2},
        {"tall: above and below", 800, 1000, false, 2},
        {"whole multiples: all four sides", 1024, 768, true, 4},
        {"an odd remainder", 1001, 600, false, 2},
    };
    // At 1001x600 the frame is 800 wide, leaving 201 columns that cannot be split evenly between
    // the two bars, so a rounding slip would leave a column bare or painted twice.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const FitRect frame = platform::frameRect(c.width, c.height, c.whole);
        FitRect bars[4];
        const int count = platform::barRects(c.width, c.height, frame, bars);
        EXPECT_EQ(count, c.bars);
        // One counter per output pixel; the width is widened to size_t before multiplying, so the
        // product is computed in size_t rather than int.
        std::vector<int> cover(size_t(c.width) * c.height, 0);
        auto paint = [&](const FitRect& r) {
            // Pixels outside the output are skipped, so only the output's own pixels are counted.
            for (int y = r.y; y < r.y + r.height; ++y)
                for (int x = r.x; x < r.x + r.width; ++x)
                    if (x >= 0 && y >= 0 && x < c.width && y < c.height) ++cover[size_t(y) * c.width + x];
        };
        paint(frame);
        for (int i = 0; i < count; ++i) paint(bars[i]);
        // Every counter must be exactly 1: a 0 is a gap that old pixels would show through, and a
        // 2 is an overlap.
        EXPECT_EQ(std::count(cover.begin(), cover.end(), 1), std::ptrdiff_t(cover.size()));
    }
}

// A scale of 0 asks for the default. At 1920x1050, 2x (1280x960) fits, but at 1024x740 960 lines
// do not, so the default drops to 1x. An asked 3x needs 1440 lines, so in 1040 it drops to 2x. A
// 600x400 room keeps 4:3 at 400*4/3 = 533 wide, and a 50x50 room still yields 160x120, a quarter
// of 640x480 per side.
TEST(ScreenFit, WindowNeverOutgrowsTheDesktop) {
    struct {
        const char* name;
        int roomWidth, roomHeight, scale;
        int width, height;
    } cases[] = {
        {"default 2x where there is room", 1920, 1050, 0, 1280, 960},
        {"default on a 1024x768 desktop: 1x", 1024, 740, 0, 640, 480},
        {"3x asked on a 1080-line desktop: 2x", 1920, 1040, 3, 1280, 960},
        {"1x asked", 1920, 1050, 1, 640, 480},
        {"a desktop smaller than the frame", 600, 400, 0, 533, 400},
        {"a tiny room still gives a usable window", 50, 50, 0, 160, 120},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const FitRect r = platform::windowSize(c.roomWidth, c.roomHeight, c.scale);
        EXPECT_EQ(r.width, c.width);
        EXPECT_EQ(r.height, c.height);
    }
}

} // namespace
