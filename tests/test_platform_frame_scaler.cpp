// The frame in a window's pixels: colours widened exactly as the
// screenshots widen them, whatever the channels' order; every output pixel
// shows the frame pixel under its centre at any size; a box of the frame
// redraws exactly its own output pixels, and boxes that split the frame
// redraw the place once over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/screen.h"
#include "platform/common/frame_scaler.h"

namespace {
using namespace platform;

// Splits an RGB565 pixel into 5-, 6- and 5-bit fields and widens each to 8 bits by copying its top
// bits into the low bits. For example red 31 becomes 248|7 = 255, red 16 becomes 128|4 = 132 and
// green 63 becomes 252|3 = 255. Each channel is then shifted to its layout position and alwaysSet
// is ORed in.
uint32_t widenedAsScreenshots(uint16_t p, const PixelLayout& layout) {
    const uint32_t r = (p >> 11) & 31, g = (p >> 5) & 63, b = p & 31;
    return (((r << 3) | (r >> 2)) << layout.redShift) | (((g << 2) | (g >> 4)) << layout.greenShift) |
           (((b << 3) | (b >> 2)) << layout.blueShift) | layout.alwaysSet;
}

// xrgb keeps PixelLayout's defaults. abgr puts red at bit 0 and blue at bit 16 and sets the top
// byte. All 65536 colours are compared for both layouts.
TEST(FrameScaler, EveryColourIsWidenedAsTheScreenshotsWidenIt) {
    PixelLayout xrgb;
    PixelLayout abgr;
    abgr.redShift = 0;
    abgr.blueShift = 16;
    abgr.alwaysSet = 0xFF000000u;
    for (const PixelLayout& layout : {xrgb, abgr}) {
        ColourTable colours;
        buildColourTable(colours, layout);
        int wrong = 0;
        for (uint32_t p = 0; p < 65536; ++p)
            if (colours(uint16_t(p)) != widenedAsScreenshots(uint16_t(p), layout)) ++wrong;
        EXPECT_EQ(wrong, 0) << "red at bit " << layout.redShift;
    }
}

// Every pixel starts as kUntouched, so any write outside the expected area shows up as a changed
// value.
struct Output {
    int width, height;
    std::vector<uint32_t> pixels;
    Output(int w, int h) : width(w), height(h), pixels(size_t(w) * h, kUntouched) {}
    uint32_t at(int x, int y) const { return pixels[size_t(y) * width + x]; }
    static constexpr uint32_t kUntouched = 0xDEADBEEF;
};

// A fixed-seed linear congruential generator takes the top 16 bits of each state, so the frame is
// the same on every run.
std::vector<uint16_t> randomFrame() {
    std::vector<uint16_t> frame(size_t(kScreenWidth) * kScreenHeight);
    uint32_t state = 12345;
    for (uint16_t& p : frame) {
        state = state * 1664525u + 1013904223u;
        p = uint16_t(state >> 16);
    }
    return frame;
}

// The frame pixel under the centre of output pixel (x, y) of the place; a
// centre on the edge between two pixels takes the first.
uint16_t underCentre(const std::vector<uint16_t>& frame, const FitRect& place, int x, int y) {
    // pick floors a frame coordinate, but an exact whole number lies on the edge between two
    // pixels and takes the one before. When shrinking 640 to 320, x = 0 maps to 0.5 * 2 = 1.0,
    // which gives column 0, and x = 1 maps to 3.0, which gives column 2. At 3x, x = 1 maps to 0.5,
    // which gives column 0.
    auto pick = [](double at) { return at == double(int(at)) ? int(at) - 1 : int(at); };
    const int column = pick((x + 0.5) * kScreenWidth / place.width);
    const int row = pick((y + 0.5) * kScreenHeight / place.height);
    return frame[size_t(row) * kScreenWidth + column];
}

TEST(FrameScaler, EachOutputPixelShowsTheFramePixelUnderItsCentre) {
    const std::vector<uint16_t> frame = randomFrame();
    ColourTable colours;
    buildColourTable(colours, PixelLayout());
    struct {
        const char* name;
        int outWidth, outHeight;
        FitRect place;
    } cases[] = {
        {"1x", 640, 480, {0, 0, 640, 480}},
        {"2x", 1280, 960, {0, 0, 1280, 960}},
        {"3x, letterboxed", 2000, 1500, {40, 30, 1920, 1440}},
        {"1.25x in a wide window", 1000, 600, {100, 0, 800, 600}},
        {"odd size", 1003, 760, {1, 4, 1001, 751}},
        {"shrunk", 320, 300, {0, 30, 320, 240}},
    };
    // Each case uses its own scaler fitted to the place. The whole frame is drawn as one box, with
    // the row pitch given in bytes (4 per output pixel).
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FrameScaler scaler;
        fitScaler(scaler, c.place);
        Output out(c.outWidth, c.outHeight);
        const FitRect drawn = scaleBox(scaler, colours, frame.data(), {0, 0, kScreenWidth, kScreenHeight},
                                       out.pixels.data(), c.outWidth * 4);
        EXPECT_EQ(drawn.width, c.place.width);
        EXPECT_EQ(drawn.height, c.place.height);
        int wrong = 0, outside = 0;
        for (int y = 0; y < c.outHeight; ++y)
            for (int x = 0; x < c.outWidth; ++x) {
                // px and py are coordinates inside the place. The letterbox offsets put the place
                // away from the output's origin, and everything outside it must stay untouched.
                const int px = x - c.place.x, py = y - c.place.y;
                const bool inside = px >= 0 && py >= 0 && px < c.place.width && py < c.place.height;
                if (!inside)
                    outside += out.at(x, y) != Output::kUntouched;
                else
                    wrong += out.at(x, y) != colours(underCentre(frame, c.place, px, py));
            }
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(outside, 0) << "pixels written outside the place";
    }
}

// The boundaries 0, 1, 213, 214, 639 and 640 split each axis into 5 spans, which gives 25 boxes.
// These include 1-pixel boxes at the frame's edges and boxes whose scaled edges fall between
// output pixels.
TEST(FrameScaler, ABoxRedrawsExactlyItsOwnOutputPixels) {
    const std::vector<uint16_t> frame = randomFrame();
    ColourTable colours;
    buildColourTable(colours, PixelLayout());
    for (const FitRect place : {FitRect{0, 0, 1280, 960}, FitRect{0, 0, 800, 600}, FitRect{0, 0, 320, 240},
                                FitRect{0, 0, 1920, 1440}}) {
        SCOPED_TRACE(place.width);
        FrameScaler scaler;
        fitScaler(scaler, place);
        // Boxes that split the frame unevenly, single pixels and edges
        // among them: each draws its own output pixels, right, and nothing
        // else; together they draw every pixel of the place once.
        const int columns[] = {0, 1, 213, 214, 639, 640}, rows[] = {0, 1, 100, 101, 479, 480};
        std::vector<int> drawnTimes(size_t(place.width) * place.height, 0);
        for (int i = 0; i + 1 < 6; ++i)
            for (int j = 0; j + 1 < 6; ++j) {
                const FitRect box{columns[i], rows[j], columns[i + 1] - columns[i], rows[j + 1] - rows[j]};
                // A fresh output for each box, so stray writes are caught box by box. The place
                // sits at the origin, so drawn is already in output coordinates.
                Output out(place.width, place.height);
                const FitRect drawn =
                    scaleBox(scaler, colours, frame.data(), box, out.pixels.data(), place.width * 4);
                int wrong = 0, stray = 0;
                for (int y = 0; y < place.height; ++y)
                    for (int x = 0; x < place.width; ++x) {
                        const bool inside = x >= drawn.x && x < drawn.x + drawn.width && y >= drawn.y &&
                                            y < drawn.y + drawn.height;
                        if (!inside) {
                            stray += out.at(x, y) != Output::kUntouched;
                            continue;
                        }
                        ++drawnTimes[size_t(y) * place.width + x];
                        wrong += out.at(x, y) != colours(underCentre(frame, place, x, y));
                    }
                EXPECT_EQ(wrong, 0) << "box at " << box.x << "," << box.y;
                EXPECT_EQ(stray, 0) << "box at " << box.x << "," << box.y;
            }
        // Every pixel of the place was counted exactly once over the 25 boxes, so neighbouring
        // boxes neither overlap nor leave gaps.
        EXPECT_EQ(std::count(drawnTimes.begin(), drawnTimes.end(), 1), std::ptrdiff_t(drawnTimes.size()));
    }
}

} // namespace
