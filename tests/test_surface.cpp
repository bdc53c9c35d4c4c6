// Surfaces: blitClipped's clipping and colour key, fillRect's clamping,
// clearSurface. Pixels are checked over the whole destination, so a copy or
// fill that strays outside its expected area is caught too.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "pixels/surface.h"

namespace {

// Both fill surfaces start from this value, so any destination pixel still holding it was not
// written.
constexpr uint16_t kBackground = 0x1234;

// A source whose every pixel tells where it came from; never 0, so keyed
// copies copy all of it unless a test puts zeros in.
uint16_t sourcePixel(int x, int y) { return static_cast<uint16_t>(1 + x + 640 * (y % 100)); }

// Each test gets two fresh screen-sized surfaces. The loops call SetUp again to reset both before
// every case.
class SurfaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x) {
                // Example: sourcePixel(3, 105) = 1 + 3 + 640 * 5 = 3204. Rows repeat every 100, so
                // the value stays within 16 bits.
                src->at(x, y) = sourcePixel(x, y);
                dst->at(x, y) = kBackground;
            }
        // Only the source has its key flag set, so ColorKey::Use skips its zero pixels. The test
        // near the end shows that without the flag, zeros are copied.
        src->colorKey = true;
        dst->colorKey = false;
    }

    // Every destination pixel must be `expected(x, y)`; reports the first
    // few that differ.
    void expectDestination(const std::function<uint16_t(int, int)>& expected) {
        // Every differing pixel is counted, but only the first five are reported, so a wholly
        // wrong copy does not flood the output.
        int wrong = 0;
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x) {
                const uint16_t want = expected(x, y);
                if (dst->at(x, y) != want && ++wrong <= 5)
                    ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << dst->at(x, y) << ", expected "
                                  << want;
            }
        EXPECT_EQ(wrong, 0) << "pixels differing";
    }

    void expectUntouched() {
        expectDestination([](int, int) { return kBackground; });
    }

    // Each Surface holds a whole screen of pixels; both are held through unique_ptr.
    std::unique_ptr<Surface> src = std::make_unique<Surface>();
    std::unique_ptr<Surface> dst = std::make_unique<Surface>();
};

// A copy that ends up at destination columns [x0, x0 + w) and rows
// [y0, y0 + h), taking source pixel (x - dx, y - dy) for destination (x, y).
struct BlitCase {
    const char* name;
    // The arguments to blitClipped: the destination rectangle, then the source's top-left corner.
    int32_t x, y, width, height, sourceX, sourceY;
    int x0, y0, w, h; // expected destination area (w or h 0: nothing)
    int dx, dy;       // destination minus source position
};

TEST_F(SurfaceTest, BlitClipsToTheScreen) {
    // Example: "left edge cut" asks for 30 columns at x -10 from source column 100. The 10 columns
    // left of the screen are dropped, so destination columns 0..19 take source columns 110..129,
    // and dx = 0 - 110 = -110. Cases that draw nothing leave the whole expected area at 0.
    const BlitCase cases[] = {
        {"inside", 100, 50, 30, 20, 5, 7, 100, 50, 30, 20, 95, 43},
        {"left edge cut", -10, 50, 30, 20, 100, 0, 0, 50, 20, 20, -110, 50},
        {"right edge cut", 630, 50, 30, 20, 0, 0, 630, 50, 10, 20, 630, 50},
        {"top edge cut", 50, -10, 20, 30, 0, 100, 50, 0, 20, 20, 50, -110},
        {"bottom edge cut", 50, 470, 20, 30, 0, 0, 50, 470, 20, 10, 50, 470},
        {"corner cut", -5, -6, 20, 20, 10, 10, 0, 0, 15, 14, -15, -16},
        {"at x 640", 640, 50, 30, 20, 0, 0, 0, 0, 0, 0, 0, 0},
        {"at y 480", 50, 480, 30, 20, 0, 0, 0, 0, 0, 0, 0, 0},
        {"all left of the screen", -30, 50, 30, 20, 100, 0, 0, 0, 0, 0, 0, 0},
        {"all above the screen", 50, -20, 30, 20, 0, 100, 0, 0, 0, 0, 0, 0},
        {"one column left", -29, 50, 30, 20, 100, 0, 0, 50, 1, 20, -129, 50},
        {"whole screen", 0, 0, 640, 480, 0, 0, 0, 0, 640, 480, 0, 0},
        {"zero width", 10, 10, 0, 20, 0, 0, 0, 0, 0, 0, 0, 0},
        {"negative height", 10, 10, 20, -5, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const BlitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Resets both surfaces so the previous case's copy does not show in this one.
        SetUp();
        blitClipped(*dst, c.x, c.y, c.width, c.height, *src, c.sourceX, c.sourceY, ColorKey::Ignore);
        expectDestination([&](int x, int y) {
            const bool inside = x >= c.x0 && x < c.x0 + c.w && y >= c.y0 && y < c.y0 + c.h;
            return inside ? sourcePixel(x - c.dx, y - c.dy) : kBackground;
        });
    }
}

// After clipping, the remaining rectangle must lie wholly in the source, or nothing is copied at
// all, never a partial copy. For example, 620 + 30 = 650 passes the 640-pixel source, and the
// INT32 corners would overflow if simply added.
TEST_F(SurfaceTest, BlitWithSourceReachingPastTheSourceDrawsNothing) {
    struct Case {
        const char* name;
        int32_t sourceX, sourceY, width, height;
    } cases[] = {
        {"right", 620, 0, 30, 10},
        {"bottom", 0, 470, 10, 30},
        {"left", -1, 0, 10, 10},
        {"top", 0, -1, 10, 10},
        {"huge source x", INT32_MAX, 0, 10, 10},
        {"huge source y", 0, INT32_MAX, 10, 10},
        {"most negative source x", INT32_MIN, 0, 10, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        blitClipped(*dst, 100, 100, c.width, c.height, *src, c.sourceX, c.sourceY, ColorKey::Ignore);
        expectUntouched();
    }
    // The check is made on the clipped rectangle: what clipping cut away
    // need not exist in the source.
    SetUp();
    // The destination at x -10 is cut to columns 0..9, which also cuts away source columns
    // -10..-1, so the copy proceeds and destination column x takes source column x.
    blitClipped(*dst, -10, 0, 20, 5, *src, -10, 0, ColorKey::Ignore);
    expectDestination([](int x, int y) { return x < 10 && y < 5 ? sourcePixel(x, y) : kBackground; });
}

TEST_F(SurfaceTest, BlitEndingExactlyAtTheSourceEdgeCopies) {
    // 630 + 10 = 640 and 470 + 10 = 480 end exactly at the source's edges, which still counts as
    // inside.
    blitClipped(*dst, 0, 0, 10, 10, *src, 630, 470, ColorKey::Ignore);
    expectDestination(
        [](int x, int y) { return x < 10 && y < 10 ? sourcePixel(x + 630, y + 470) : kBackground; });
}

TEST_F(SurfaceTest, HugeCoordinatesDrawNothingAndDoNotOverflow) {
    // Values near the int32 limits, where adding a width or position would overflow if done in 32
    // bits.
    const int32_t values[] = {INT32_MIN, INT32_MIN + 1, -1000000, 1000000, INT32_MAX - 1, INT32_MAX};
    for (int32_t x : values)
        for (int32_t y : {0, INT32_MIN, INT32_MAX}) {
            SCOPED_TRACE(testing::Message() << "x " << x << " y " << y);
            blitClipped(*dst, x, y, 30, 30, *src, 0, 0, ColorKey::Ignore);
            blitClipped(*dst, x, y, INT32_MAX, INT32_MAX, *src, 0, 0, ColorKey::Use);
            fillRect(*dst, x, y, 30, 30, 0xFFFF);
            // A negative size fills nothing, even at the extreme positions.
            fillRect(*dst, x, y, INT32_MIN, INT32_MIN, 0xFFFF);
            expectUntouched();
        }
    // A huge size from the origin is cut to the screen, not wrapped around.
    blitClipped(*dst, 0, 0, INT32_MAX, INT32_MAX, *src, 0, 0, ColorKey::Ignore);
    // The function is passed directly: the whole screen must equal the source.
    expectDestination(sourcePixel);
    // From -5 the huge size still covers the screen, so every pixel takes the fill value.
    fillRect(*dst, -5, -5, INT32_MAX, INT32_MAX, 0x4321);
    expectDestination([](int, int) { return uint16_t(0x4321); });
}

TEST_F(SurfaceTest, KeyedCopySkipsZeroSourcePixels) {
    // Row 3 gets zeros in every even column from 0 to 38, all inside the 40-column copy.
    for (int x = 0; x < 40; x += 2) src->at(x, 3) = 0;
    blitClipped(*dst, 200, 100, 40, 10, *src, 0, 0, ColorKey::Use);
    expectDestination([](int x, int y) {
        if (x < 200 || x >= 240 || y < 100 || y >= 110) return kBackground;
        const int sx = x - 200, sy = y - 100;
        // Where the source is zero the keyed copy leaves the background showing.
        return sy == 3 && sx % 2 == 0 ? kBackground : sourcePixel(sx, sy);
    });
}

TEST_F(SurfaceTest, UnkeyedCopyCopiesZeroSourcePixels) {
    for (int x = 0; x < 40; x += 2) src->at(x, 3) = 0;
    blitClipped(*dst, 200, 100, 40, 10, *src, 0, 0, ColorKey::Ignore);
    expectDestination([](int x, int y) {
        if (x < 200 || x >= 240 || y < 100 || y >= 110) return kBackground;
        const int sx = x - 200, sy = y - 100;
        // Without the key, the zeros are copied like any other value.
        return sy == 3 && sx % 2 == 0 ? uint16_t(0) : sourcePixel(sx, sy);
    });
}

TEST_F(SurfaceTest, CopyWithinOneSurfaceBehavesLikeACopyFromTheOriginal) {
    // Overlapping rows within one surface, as scrolling by a few pixels does.
    blitClipped(*src, 5, 0, 100, 1, *src, 0, 0, ColorKey::Ignore);
    for (int x = 0; x < 100; ++x) ASSERT_EQ(src->at(x + 5, 0), sourcePixel(x, 0)) << "column " << x + 5;
}

// The keyed copy works on groups of pixels; every width, ragged end and
// start column must still take exactly the source's non-zero pixels.
TEST_F(SurfaceTest, KeyedCopyTakesExactlyTheNonZeroPixelsAtAnyWidthAndStart) {
    // Zeros alone, in pairs and in runs longer than a group.
    auto keyedSource = [](int x, int y) {
        // Per row, k = 0 gives a lone zero, 5 and 6 a pair, and 10..19 a run of ten. Shifting by 3
        // per row and repeating every 23 columns moves them across every column alignment.
        const int k = (x + 3 * y) % 23;
        return k == 0 || k == 5 || k == 6 || (k >= 10 && k < 20) ? uint16_t(0) : sourcePixel(x, y);
    };
    // Widths on both sides of 8 and 16, plus widths near the full screen.
    const int widths[] = {1, 2, 7, 8, 9, 15, 16, 17, 23, 100, 633, 640};
    const int starts[] = {0, 1, 3, 7};
    for (int width : widths)
        for (int start : starts) {
            // A start that would push the copy past the right edge is skipped, so clipping plays
            // no part here.
            if (start + width > kScreenWidth) continue;
            SCOPED_TRACE(testing::Message() << "width " << width << " start " << start);
            SetUp();
            for (int y = 0; y < kScreenHeight; ++y)
                for (int x = 0; x < kScreenWidth; ++x) src->at(x, y) = keyedSource(x, y);
            // (start + 5) % (640 - width + 1) lies in [0, 640 - width], so the source span stays
            // in the source. For width 100 and start 3: 640 - 100 - 8 = 532, which ends at 632.
            const int sourceX = kScreenWidth - width - (start + 5) % (kScreenWidth - width + 1);
            // Three destination rows 2..4 from source rows 1..3.
            blitClipped(*dst, start, 2, width, 3, *src, sourceX, 1, ColorKey::Use);
            expectDestination([&](int x, int y) {
                if (x < start || x >= start + width || y < 2 || y >= 5) return kBackground;
                const uint16_t p = keyedSource(x - start + sourceX, y - 1);
                return p != 0 ? p : kBackground;
            });
        }
}

TEST_F(SurfaceTest, KeyedCopyFromASurfaceWithoutKeyCopiesZeros) {
    // The source's key flag, not the ColorKey argument alone, decides whether zeros are skipped.
    src->colorKey = false;
    for (int x = 0; x < 40; x += 2) src->at(x, 3) = 0;
    blitClipped(*dst, 200, 100, 40, 10, *src, 0, 0, ColorKey::Use);
    expectDestination([](int x, int y) {
        if (x < 200 || x >= 240 || y < 100 || y >= 110) return kBackground;
        const int sx = x - 200, sy = y - 100;
        return sy == 3 && sx % 2 == 0 ? uint16_t(0) : sourcePixel(sx, sy);
    });
}

// A copy within one surface goes pixel by pixel from the left and row by
// row from the top, reading what it has already written where it overlaps.
TEST_F(SurfaceTest, OverlappingCopiesWithinOneSurfaceReadWhatTheyHaveWritten) {
    // Each case moves a rectangle within one surface by a few pixels in one direction.
    struct Case {
        const char* name;
        int32_t x, y, width, height, sourceX, sourceY;
        ColorKey key;
    } cases[] = {
        {"keyed, right by 3", 13, 0, 100, 4, 10, 0, ColorKey::Use},
        {"keyed, left by 3", 10, 0, 100, 4, 13, 0, ColorKey::Use},
        {"keyed, down by 2", 0, 12, 640, 6, 0, 10, ColorKey::Use},
        {"unkeyed, down by 2", 5, 12, 50, 6, 5, 10, ColorKey::Ignore},
        {"unkeyed, down by 2, whole rows", 0, 12, 640, 6, 0, 10, ColorKey::Ignore},
        {"unkeyed, up by 2, whole rows", 0, 10, 640, 6, 0, 12, ColorKey::Ignore},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Zeros every fourth column in rows 0 and 11. Row 11 lies inside the source rows of the
        // "down by 2" cases, so the keyed cases meet holes.
        for (int x = 0; x < kScreenWidth; x += 4) src->at(x, 0) = src->at(x, 11) = 0;
        // `want` starts as a copy of the surface. The loop below then applies the expected order
        // of work to it in place.
        std::vector<uint16_t> want(src->pixels, src->pixels + kScreenWidth * kScreenHeight);
        for (int row = 0; row < c.height; ++row) {
            auto at = [&](int x, int y) -> uint16_t& { return want[size_t(y) * kScreenWidth + x]; };
            // Unkeyed: each row is buffered before it is written, so a row never reads its own
            // writes. Rows still go top to bottom, so "down by 2" row 14 reads row 12 after row 12
            // has been rewritten.
            if (c.key == ColorKey::Ignore) {
                // A row is moved as a whole.
                std::vector<uint16_t> line(c.width);
                for (int col = 0; col < c.width; ++col) line[col] = at(c.sourceX + col, c.sourceY + row);
                for (int col = 0; col < c.width; ++col) at(c.x + col, c.y + row) = line[col];
                continue;
            }
            // Keyed: pixel by pixel from the left, in place. In "right by 3", column 16 reads
            // column 13, which was already written from column 10.
            for (int col = 0; col < c.width; ++col) {
                const uint16_t p = at(c.sourceX + col, c.sourceY + row);
                if (p != 0) at(c.x + col, c.y + row) = p;
            }
        }
        // The surface is both destination and source.
        blitClipped(*src, c.x, c.y, c.width, c.height, *src, c.sourceX, c.sourceY, c.key);
        int wrong = 0;
        // The whole surface is compared as one flat array, index i being (i % 640, i / 640).
        for (int i = 0; i < kScreenWidth * kScreenHeight; ++i)
            if (src->pixels[i] != want[i] && ++wrong <= 5)
                ADD_FAILURE() << "pixel (" << i % kScreenWidth << ", " << i / kScreenWidth << ") is "
                              << src->pixels[i] << ", expected " << want[i];
        EXPECT_EQ(wrong, 0) << "pixels differing";
    }
}

struct FillCase {
    const char* name;
    int32_t x, y, width, height;
    int x0, y0, x1, y1; // expected filled area, right/bottom exclusive
};

// The expected right and bottom ends are x + width and y + height, cut to the screen. "left edge
// cut" -5 + 10 = 5 gives [0, 5), and "ends at the left edge" -10 + 10 = 0 gives nothing.
TEST_F(SurfaceTest, FillClampsEachSideToTheScreen) {
    const FillCase cases[] = {
        {"inside", 10, 20, 30, 40, 10, 20, 40, 60},
        {"left edge cut", -5, 20, 10, 3, 0, 20, 5, 23},
        {"top edge cut", 20, -5, 3, 10, 20, 0, 23, 5},
        {"right edge cut", 635, 0, 10, 2, 635, 0, 640, 2},
        {"bottom edge cut", 0, 475, 2, 10, 0, 475, 2, 480},
        {"larger than the screen", -100, -100, 1000, 1000, 0, 0, 640, 480},
        {"wholly left", -20, 20, 10, 5, 0, 0, 0, 0},
        {"wholly right", 640, 20, 10, 5, 0, 0, 0, 0},
        {"wholly below", 0, 480, 10, 5, 0, 0, 0, 0},
        {"ends at the left edge", -10, 20, 10, 5, 0, 0, 0, 0},
        {"zero width", 10, 10, 0, 5, 0, 0, 0, 0},
        {"zero height", 10, 10, 5, 0, 0, 0, 0, 0},
        {"negative width", 10, 10, -5, 5, 0, 0, 0, 0},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        fillRect(*dst, c.x, c.y, c.width, c.height, 0xBEEF);
        expectDestination([&](int x, int y) {
            return x >= c.x0 && x < c.x1 && y >= c.y0 && y < c.y1 ? uint16_t(0xBEEF) : kBackground;
        });
    }
}

TEST_F(SurfaceTest, FillKeepsTheLow16BitsOfThePixelValue) {
    // Only the low 16 bits land: 0xABCD1234 gives 0x1234, and 0xFF + 65280 = 0xFFFF.
    fillRect(*dst, 0, 0, 1, 1, 0xABCD1234u);
    fillRect(*dst, 1, 0, 1, 1, 0x00FFu + 65280u); // colour 1 of an outline
    fillRect(*dst, 2, 0, 1, 1, 0xFFFF0000u);
    EXPECT_EQ(dst->at(0, 0), 0x1234);
    EXPECT_EQ(dst->at(1, 0), 0xFFFF);
    EXPECT_EQ(dst->at(2, 0), 0x0000);
    // Each fill is 1x1, so the next pixel keeps the background.
    EXPECT_EQ(dst->at(3, 0), kBackground);
}

TEST_F(SurfaceTest, ClearSetsEveryPixelToZero) {
    clearSurface(*dst);
    expectDestination([](int, int) { return uint16_t(0); });
}

// Each channel keeps its top 5, 6 and 5 bits: red in bits 11..15, green in 5..10, blue in 0..4.
TEST(Rgb565, PacksTheTopBitsOfEachChannel) {
    EXPECT_EQ(rgb565(0, 0, 0), 0x0000);
    EXPECT_EQ(rgb565(255, 255, 255), 0xFFFF);
    EXPECT_EQ(rgb565(255, 0, 0), 0xF800);
    EXPECT_EQ(rgb565(0, 255, 0), 0x07E0);
    EXPECT_EQ(rgb565(0, 0, 255), 0x001F);
    EXPECT_EQ(rgb565(7, 3, 7), 0x0000); // below one step of each channel
}

} // namespace
