// The video layer on the headless backend: image loading (placement, only
// the image's area written, scaling, the stop on a bad file), drawing of
// parts and outlines, text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "data_fixture.h"
#include "data_folder.h"
#include "fatal.h"
#include "model/body.h"
#include "picture_cache.h"
#include "pixels/surface.h"
#include "platform/platform.h"
#include "video.h"

namespace fs = std::filesystem;

namespace {

// Any pixel still holding this value was not written. Every gradient pixel has blue 16 in 565
// form, while this value has blue 2, so the two never match.
constexpr uint16_t kBackground = 0x0842;

// These pick the 5-, 6- and 5-bit channels out of a 565 pixel.
int red5(uint16_t p) { return p >> 11; }
int green6(uint16_t p) { return (p >> 5) & 0x3F; }
int blue5(uint16_t p) { return p & 0x1F; }

class VideoTest : public DataFolderTest {
protected:
    // Contents::Empty gives a data folder without the data set; SetUp makes its "body" folder.
    VideoTest() : DataFolderTest(Contents::Empty) {}
    void SetUp() override {
        // The headless backend is chosen and the picture cache emptied before each test, so no
        // picture from an earlier test is found.
        platform::useHeadless({});
        clearPictureCache();
        DataFolderTest::SetUp();
        fs::create_directories("body");
        fillAll(*surface, kBackground);
    }

    static void fillAll(Surface& s, uint16_t value) {
        for (uint16_t& p : s.pixels) p = value;
    }

    // Every pixel of `s` must be `expected(x, y)`; reports the first few
    // that differ.
    static void expectPixels(const Surface& s, const std::function<uint16_t(int, int)>& expected) {
        int wrong = 0;
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x)
                if (s.at(x, y) != expected(x, y) && ++wrong <= 5)
                    ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << std::hex << s.at(x, y)
                                  << ", expected " << expected(x, y);
        EXPECT_EQ(wrong, 0) << "pixels differing";
    }

    std::unique_ptr<Surface> surface = std::make_unique<Surface>();
};

// An image whose pixel colour tells its position (never black).
std::vector<uint32_t> gradient(int width, int height) {
    // Pixels are 0xRRGGBB. The +7 and +3 sit below the bits 565 keeps, so red5 = x % 32 and green6
    // = y % 64. For example, x 5 gives red 47, and 47 >> 3 = 5.
    std::vector<uint32_t> rgb(std::size_t(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            rgb[std::size_t(y) * width + x] =
                uint32_t((x % 32) * 8 + 7) << 16 | uint32_t((y % 64) * 4 + 3) << 8 | 0x80;
    return rgb;
}

uint16_t gradient565(int x, int y) { return rgb565((x % 32) * 8 + 7, (y % 64) * 4 + 3, 0x80); }

TEST_F(VideoTest, ImageAtItsOwnSizeChangesOnlyItsArea) {
    writeBmp24("body/g.bmp", 200, 150, gradient(200, 150));
    // The name uses the backslash separator, while the file was written with "/". A size of 0, 0
    // keeps the image's own size.
    loadBitmap(*surface, "body\\g.bmp", 0, 0, 0, 0);
    expectPixels(*surface, [](int x, int y) { return x < 200 && y < 150 ? gradient565(x, y) : kBackground; });
}

TEST_F(VideoTest, ImageScaledToTheScreenFillsIt) {
    writeSolidBmp24("body/s.bmp", 200, 150, 0xFF8000);
    // 640 by 480 scales the 200 by 150 image up to the whole screen.
    loadBitmap(*surface, "body\\s.bmp", 0, 0, 640, 480);
    expectPixels(*surface, [](int, int) { return rgb565(0xFF, 0x80, 0x00); });
}

TEST_F(VideoTest, ImagePlacedAtAnOffsetAndCutAtTheEdges) {
    writeBmp24("g.bmp", 40, 30, gradient(40, 30));
    struct Case {
        const char* name;
        int32_t x, y;
    } cases[] = {
        {"inside", 300, 100},   {"off the left", -10, 5},          {"off the bottom right", 620, 470},
        {"wholly off", 640, 0}, {"far off", INT32_MAX, INT32_MIN}, {"far off left", INT32_MIN, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fillAll(*surface, kBackground);
        loadBitmap(*surface, "g.bmp", c.x, c.y, 0, 0);
        expectPixels(*surface, [&](int x, int y) {
            // Computed in 64 bits because c.x and c.y reach the int32 limits.
            const int64_t ix = int64_t(x) - c.x, iy = int64_t(y) - c.y;
            return ix >= 0 && ix < 40 && iy >= 0 && iy < 30 ? gradient565(int(ix), int(iy)) : kBackground;
        });
    }
}

TEST_F(VideoTest, ImageLargerThanTheScreenIsCut) {
    writeSolidBmp24("wide.bmp", 700, 500, 0x00FF00);
    loadBitmap(*surface, "wide.bmp", 0, 0, 0, 0);
    expectPixels(*surface, [](int, int) { return rgb565(0, 0xFF, 0); });
}

TEST_F(VideoTest, SpritesInARowLeaveTheirNeighboursIntact) {
    writeSolidBmp24("a.bmp", 50, 50, 0xFF0000);
    writeSolidBmp24("b.bmp", 50, 50, 0x0000FF);
    writeSolidBmp24("strip.bmp", 60, 10, 0x00FF00);
    loadBitmap(*surface, "a.bmp", 0, 200, 25, 25);
    loadBitmap(*surface, "b.bmp", 25, 200, 25, 25);
    // Each load writes only its own rectangle, so the later strip leaves the two sprites as they
    // were.
    loadBitmap(*surface, "strip.bmp", 0, 0, 600, 100); // a later load above them
    expectPixels(*surface, [](int x, int y) {
        if (y < 100 && x < 600) return rgb565(0, 0xFF, 0);
        if (y >= 200 && y < 225 && x < 25) return rgb565(0xFF, 0, 0);
        if (y >= 200 && y < 225 && x >= 25 && x < 50) return rgb565(0, 0, 0xFF);
        return kBackground;
    });
}

TEST_F(VideoTest, ShrinkingAveragesTheCoveredPixels) {
    // A 4x4 black and white checker at half size: each output pixel covers
    // two black and two white pixels, so mid grey (nearest-neighbour
    // picking would give pure black or white).
    std::vector<uint32_t> checker(16);
    // A pixel is white when its column plus row is odd.
    for (int i = 0; i < 16; ++i) checker[i] = ((i % 4) + (i / 4)) % 2 ? 0xFFFFFF : 0x000000;
    writeBmp24("checker.bmp", 4, 4, checker);
    loadBitmap(*surface, "checker.bmp", 10, 10, 2, 2);
    for (int y = 10; y < 12; ++y)
        for (int x = 10; x < 12; ++x) {
            SCOPED_TRACE(testing::Message() << "pixel " << x << ", " << y);
            const uint16_t p = surface->at(x, y);
            EXPECT_NEAR(red5(p), 16, 1);
            EXPECT_NEAR(green6(p), 32, 1);
            EXPECT_NEAR(blue5(p), 16, 1);
        }
    EXPECT_EQ(surface->at(12, 10), kBackground);
    EXPECT_EQ(surface->at(10, 12), kBackground);

    // Three columns into two: each output column covers one and a half.
    writeBmp24("thirds.bmp", 3, 1, {0xFF0000, 0x000000, 0x000000});
    loadBitmap(*surface, "thirds.bmp", 0, 0, 2, 1);
    EXPECT_NEAR(red5(surface->at(0, 0)), 170 >> 3, 1) << "255 * 1 / 1.5";
    // Column 1 covers the second half of source column 1 and all of column 2, both black.
    EXPECT_EQ(red5(surface->at(1, 0)), 0);
}

TEST_F(VideoTest, EnlargingRepeatsPixels) {
    writeBmp24("two.bmp", 2, 2, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF});
    // 2 by 2 to 4 by 6: each source pixel becomes 2 columns by 3 rows. Pixel (3, 4) takes
    // colours[(4 / 3) * 2 + 3 / 2] = colours[3], white.
    loadBitmap(*surface, "two.bmp", 0, 0, 4, 6);
    const uint16_t colours[4] = {rgb565(255, 0, 0), rgb565(0, 255, 0), rgb565(0, 0, 255), 0xFFFF};
    expectPixels(*surface, [&](int x, int y) {
        if (x >= 4 || y >= 6) return kBackground;
        return colours[(y / 3) * 2 + x / 2];
    });
}

TEST_F(VideoTest, ZeroInOneDimensionKeepsThatDimension) {
    writeSolidBmp24("bar.bmp", 8, 3, 0x123456);
    // Width 16 doubles the 8 columns, while height 0 keeps the 3 rows.
    loadBitmap(*surface, "bar.bmp", 0, 0, 16, 0);
    expectPixels(*surface,
                 [](int x, int y) { return x < 16 && y < 3 ? rgb565(0x12, 0x34, 0x56) : kBackground; });
}

// Pictures are decoded once and kept; a file changed on disk must show its
// new pixels at the next load however it was changed, even with the same
// size and the old modification time.
TEST_F(VideoTest, APictureChangedOnDiskShowsItsNewPixels) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> change;
    } cases[] = {
        {"rewritten in place", [](const std::string& f) { writeSolidBmp24(f, 64, 48, 0x0000FF); }},
        {"rewritten with its old modification time",
         [](const std::string& f) {
             const fs::file_time_type old = fs::last_write_time(f);
             writeSolidBmp24(f, 64, 48, 0x0000FF);
             // Restores the old modification time, so the change shows only in the bytes.
             fs::last_write_time(f, old);
         }},
        {"replaced by another file",
         [](const std::string& f) {
             writeSolidBmp24(f + ".new", 64, 48, 0x0000FF);
             // The rename puts a different file under the same name.
             fs::rename(f + ".new", f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty cache.
        clearPictureCache();
        writeSolidBmp24("body/p.bmp", 64, 48, 0xFF0000);
        loadBitmap(*surface, "body\\p.bmp", 0, 0, 640, 480);
        loadBitmap(*surface, "body\\p.bmp", 0, 0, 640, 480);
        EXPECT_EQ(pictureCacheUse().pictures, 1) << "the second load finds the first";
        // File times move in steps of a clock tick (a few ms).
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        c.change("body/p.bmp");
        loadBitmap(*surface, "body\\p.bmp", 0, 0, 640, 480);
        expectPixels(*surface, [](int, int) { return rgb565(0, 0, 0xFF); });
        // The changed picture replaces the stale entry rather than adding one.
        EXPECT_EQ(pictureCacheUse().pictures, 1) << "the new picture takes the old one's place";
    }
}

TEST_F(VideoTest, OnePictureAtTwoSizesIsKeptAsTwo) {
    writeBmp24("g.bmp", 40, 30, gradient(40, 30));
    // Enlarged and at its own size, the picture is kept twice; the third load reuses the enlarged
    // entry.
    loadBitmap(*surface, "g.bmp", 0, 0, 80, 60);
    loadBitmap(*surface, "g.bmp", 100, 100, 0, 0);
    loadBitmap(*surface, "g.bmp", 0, 0, 80, 60); // the enlarged one, from the cache
    expectPixels(*surface, [](int x, int y) {
        // Enlarged pixel (x, y) shows source pixel (x / 2, y / 2).
        if (x < 80 && y < 60) return gradient565(x / 2, y / 2);
        if (x >= 100 && x < 140 && y >= 100 && y < 130) return gradient565(x - 100, y - 100);
        return kBackground;
    });
    EXPECT_EQ(pictureCacheUse().pictures, 2);
}

TEST_F(VideoTest, TheCacheKeepsToItsCapAndReloadsWhatItLetGo) {
    const int kPictures = 16; // screen-sized, more than the cache holds
    for (int i = 0; i < kPictures; ++i)
        writeSolidBmp24("p" + std::to_string(i) + ".bmp", 640, 480, 0x010203u * uint32_t(i + 1));
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < kPictures; ++i) {
            SCOPED_TRACE(testing::Message() << "round " << round << " picture " << i);
            loadBitmap(*surface, ("p" + std::to_string(i) + ".bmp").c_str(), 0, 0, 0, 0);
            EXPECT_EQ(surface->at(320, 240), rgb565(1 * (i + 1), 2 * (i + 1), 3 * (i + 1)));
            // The kept bytes must never pass the cap, checked after every load.
            EXPECT_LE(pictureCacheUse().bytes, kPictureCacheBytes);
        }
    // A screen-sized picture takes 640 * 480 * 2 bytes, so after both rounds the cache holds as
    // many as fit in kPictureCacheBytes.
    EXPECT_EQ(pictureCacheUse().pictures, int(kPictureCacheBytes / (640 * 480 * 2)));
}

TEST_F(VideoTest, AWarmedPictureLoadsFromTheCacheAsItWouldHaveLoaded) {
    writeBmp24("g.bmp", 40, 30, gradient(40, 30));
    // warmBitmap returns true only when it decoded a picture that was not yet kept.
    EXPECT_TRUE(warmBitmap("g.bmp", 80, 60)) << "the first warming decodes";
    EXPECT_FALSE(warmBitmap("g.bmp", 80, 60)) << "a kept picture is not decoded again";
    EXPECT_EQ(pictureCacheUse().pictures, 1);
    loadBitmap(*surface, "g.bmp", 0, 0, 80, 60);
    EXPECT_EQ(pictureCacheUse().pictures, 1) << "the load found the warmed picture";
    expectPixels(*surface,
                 [](int x, int y) { return x < 80 && y < 60 ? gradient565(x / 2, y / 2) : kBackground; });
    // What cannot be read is left for loadBitmap to report: warming neither
    // stops the program nor keeps anything.
    std::ofstream("bad.bmp") << "not a picture";
    EXPECT_FALSE(warmBitmap("bad.bmp", 0, 0));
    EXPECT_FALSE(warmBitmap("missing.bmp", 0, 0));
    EXPECT_EQ(pictureCacheUse().pictures, 1);
}

// Loads the picture expecting the run to end with exit code 1 and exactly
// `message` on stderr.
void expectFatalLoad(Surface& surface, const char* name, int width, int height, const std::string& message) {
    // The run's end state is cleared before and after, so one fatal load does not carry into the
    // next. loadBitmap records the end and exit code 1, and the test process keeps going.
    SCOPED_TRACE(name);
    resetRunEnd();
    testing::internal::CaptureStderr();
    loadBitmap(surface, name, 0, 0, width, height);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), message);
    EXPECT_TRUE(runEnded());
    EXPECT_EQ(runExitCode(), 1);
    resetRunEnd();
}

TEST_F(VideoTest, BadImageEndsTheRunWithItsMessage) {
    // Each name is broken in its own way: four bytes, half a valid file, text, empty, or a folder.
    // All give the same message.
    writeBytes("short.bmp", {'B', 'M', 0x36, 0x10});
    std::vector<unsigned char> truncated;
    {
        writeSolidBmp24("full.bmp", 40, 40, 0xFFFFFF);
        truncated = readBytes("full.bmp");
        truncated.resize(truncated.size() / 2);
        writeBytes("truncated.bmp", truncated);
    }
    writeBytes("text.bmp", std::vector<unsigned char>(200, 'x'));
    writeBytes("empty.bmp", {});
    fs::create_directories("folder.bmp");
    const char* names[] = {"missing.bmp", "short.bmp", "truncated.bmp",
                           "text.bmp",    "empty.bmp", "folder.bmp"};
    for (const char* name : names)
        expectFatalLoad(*surface, name, 0, 0, std::string(name) + " ファイルが見つかりません\n");
    // A picture loaded once, then deleted, is not shown from the cache.
    writeSolidBmp24("gone.bmp", 40, 40, 0xFFFFFF);
    loadBitmap(*surface, "gone.bmp", 0, 0, 0, 0);
    // The picture is still cached but gone from disk, so the load must fail.
    fs::remove("gone.bmp");
    expectFatalLoad(*surface, "gone.bmp", 0, 0, "gone.bmp ファイルが見つかりません\n");
    // The name is shown as the file lies on disk, with the folder separator.
    expectFatalLoad(*surface, "gnd\\none.bmp", 25, 25, "gnd/none.bmp ファイルが見つかりません\n");
}

TEST_F(VideoTest, OutlineEdgesAreTruncatedEachOnItsOwn) {
    // Each value is truncated on its own: 10.7 gives 10, 20.2 gives 20, 30.5 gives 30 and 40.9
    // gives 40. The far edges use the truncated sums: 20.2 + 40.9 = 61.1 gives 61, and 10.7 + 30.5
    // = 41.2 gives 41. The right edge spans rows 20..59 only.
    drawRectOutline(*surface, 10.7f, 20.2f, 30.5f, 40.9f, 0);
    // (10, 20, 30, 1), (10, 61, 30, 1), (10, 20, 1, 40), (41, 20, 1, 40).
    expectPixels(*surface, [](int x, int y) {
        const bool top = y == 20 && x >= 10 && x < 40;
        const bool bottom = y == 61 && x >= 10 && x < 40;
        const bool left = x == 10 && y >= 20 && y < 60;
        const bool right = x == 41 && y >= 20 && y < 60;
        return top || bottom || left || right ? uint16_t(0x00FF) : kBackground;
    });
    EXPECT_EQ(surface->at(41, 61), kBackground) << "the far corner stays undrawn";
}

TEST_F(VideoTest, OutlineColourIsColourTimes65280Plus255) {
    // Only the low 16 bits are kept: 1 * 65280 + 255 = 0xFFFF, and 0 gives 0x00FF.
    drawRectOutline(*surface, 0, 0, 5, 5, 1);
    EXPECT_EQ(surface->at(0, 0), 0xFFFF);
    drawRectOutline(*surface, 100, 100, 5, 5, 0);
    EXPECT_EQ(surface->at(100, 100), 0x00FF);
    drawRectOutline(*surface, 200, 200, 5, 5, 2); // 2 * 65280 + 255 = 0x1FEFF
    EXPECT_EQ(surface->at(200, 200), 0xFEFF);
}

TEST_F(VideoTest, OutlineOfNegativeFractionsTruncatesTowardZero) {
    // The width 3.9 gives 3 and the height 2.9 gives 2; the far edges use -0.5 + 2.9 = 2.4 and
    // -0.7 + 3.9 = 3.2.
    drawRectOutline(*surface, -0.7f, -0.5f, 3.9f, 2.9f, 0);
    // top (0, 0, 3, 1); bottom at y trunc(2.4) = 2; left (0, 0, 1, 2);
    // right at x trunc(3.2) = 3.
    expectPixels(*surface, [](int x, int y) {
        const bool on = (y == 0 && x < 3) || (y == 2 && x < 3) || (x == 0 && y < 2) || (x == 3 && y < 2);
        return on ? uint16_t(0x00FF) : kBackground;
    });
}

TEST_F(VideoTest, PartOutlineUsesTheResolvedPositionOnTheBackBuffer) {
    Body body{};
    body.parts[Body::soul].x = 100;
    body.parts[Body::soul].y = 50;
    // The head is placed relative to the soul: (100 + 10.5, 50 + 5) truncates to (110, 55), the
    // bottom edge is at 55 + 10 = 65, and the right edge at trunc(130.5) = 130.
    body.parts[Body::head].parent = linkTo(Body::soul);
    body.parts[Body::head].x = 10.5f;
    body.parts[Body::head].y = 5;
    body.parts[Body::head].width = 20;
    body.parts[Body::head].height = 10;
    // drawPartOutline draws on backBuffer, not on the fixture's surface.
    fillAll(backBuffer, kBackground);
    const BodyPart before = body.parts[Body::head];
    drawPartOutline(body, body.parts[Body::head], 1);
    // The byte compare checks that drawing the outline leaves the part's fields unchanged.
    EXPECT_EQ(std::memcmp(&before, &body.parts[Body::head], sizeof before), 0);
    expectPixels(backBuffer, [](int x, int y) {
        const bool h = (y == 55 || y == 65) && x >= 110 && x < 130;
        const bool v = (x == 110 || x == 130) && y >= 55 && y < 65;
        return h || v ? uint16_t(0xFFFF) : kBackground;
    });
}

TEST_F(VideoTest, DrawPartCopiesTheTruncatedSheetRectangleWithTheKey) {
    auto sheet = std::make_unique<Surface>();
    // 0x100 + x + y is never zero, so the one pixel set to zero below is the only one the key can
    // skip.
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) sheet->at(x, y) = uint16_t(0x100 + x + y);
    sheet->at(51, 31) = 0; // a transparent pixel of the part
    // Turns on the sheet's key flag so the zero pixel is skipped.
    setColorKey(*sheet);
    BodyPart part{};
    part.x = 3.9f;
    part.y = -0.7f;
    part.srcX = 50.99f;
    part.srcY = 30.5f;
    part.width = 4.9f;
    part.height = 3.2f;
    // Each field truncates toward zero: 3.9 gives 3, -0.7 gives 0, 50.99 gives 50, 30.5 gives 30,
    // 4.9 gives 4 and 3.2 gives 3.
    drawPart(*surface, part, *sheet);
    // blit (3, 0, 4, 3) from (50, 30).
    expectPixels(*surface, [](int x, int y) {
        if (x < 3 || x >= 7 || y >= 3) return kBackground;
        const int sx = x - 3 + 50, sy = y + 30;
        return sx == 51 && sy == 31 ? kBackground : uint16_t(0x100 + sx + sy);
    });
}

TEST_F(VideoTest, InitClearsTheSurfacesAndFlipShowsTheBackBuffer) {
    fillAll(backgroundSurface, 0x1111);
    fillAll(effectsSurface, 0x2222);
    // initVideo returns 1 here and clears the background and effects surfaces.
    EXPECT_EQ(initVideo(DisplayOptions{}), 1);
    expectPixels(backgroundSurface, [](int, int) { return uint16_t(0); });
    expectPixels(effectsSurface, [](int, int) { return uint16_t(0); });
    fillAll(backBuffer, 0x3333);
    backBuffer.at(639, 479) = 0x4444;
    // flipFrame copies the back buffer to the primary surface; the corner pixel checks that the
    // last pixel is included.
    flipFrame();
    expectPixels(primarySurface,
                 [](int x, int y) { return x == 639 && y == 479 ? uint16_t(0x4444) : uint16_t(0x3333); });
}

// Text: exact colour, transparent background, nothing for "".
// Texts drawn from the build's glyph file, as in the data set.
class TextTest : public VideoTest {
protected:
    void SetUp() override {
        VideoTest::SetUp();
        // Puts the build's glyph file into the data folder before any text is drawn.
        copyGlyphFile(dir);
    }
    // Whether a text draws anything; run in a process of its own (the
    // glyph file is read once, at the first text).
    bool drawsInAFreshProcess(const char* text) {
        // Draws on the fixture's surface and reports whether any pixel left the background.
        drawText(*surface, 100, 200, text, 255, 255, 255);
        for (uint16_t p : surface->pixels)
            if (p != kBackground) return true;
        return false;
    }
};

TEST_F(TextTest, AMissingOrDamagedGlyphFileWarnsAndDrawsNoTexts) {
    // The threadsafe style runs each EXPECT_EXIT child from a fresh start of the test binary, so
    // the glyph file is read anew for every case.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::vector<unsigned char> good = readBytes(path("font/glyphs.dat"));
    const struct {
        const char* name;
        std::vector<unsigned char> bytes;
        bool remove;
    } cases[] = {
        {"missing", {}, true},
        {"empty", {}, false},
        {"cut short", std::vector<unsigned char>(good.begin(), good.begin() + good.size() / 2), false},
        {"one byte too many",
         [&] {
             auto b = good;
             b.push_back(0);
             return b;
         }(),
         false},
        {"a glyph count of 2^32-1",
         [&] {
             auto b = good;
             // The case name gives these four bytes as the glyph count; all are set to 0xFF.
             b[12] = b[13] = b[14] = b[15] = 0xFF;
             return b;
         }(),
         false},
    };
    for (const auto& c : cases) {
        if (c.remove)
            fs::remove(path("font/glyphs.dat"));
        else
            writeBytes(path("font/glyphs.dat"), c.bytes);
        // The child exits with 0 only when nothing was drawn, and its stderr must match the
        // warning.
        EXPECT_EXIT(std::exit(drawsInAFreshProcess("SCORE 123") ? 1 : 0), ::testing::ExitedWithCode(0),
                    "warning: no Japanese-capable font found; texts are not drawn")
            << c.name;
    }
    writeBytes(path("font/glyphs.dat"), good);
    // With the whole file, the child exits with 0 only when the text was drawn; "" matches any
    // stderr.
    EXPECT_EXIT(std::exit(drawsInAFreshProcess("SCORE 123") ? 0 : 1), ::testing::ExitedWithCode(0), "")
        << "the whole file";
}

TEST_F(TextTest, EmptyTextDrawsNothing) {
    drawText(*surface, 10, 10, "", 255, 255, 255);
    expectPixels(*surface, [](int, int) { return kBackground; });
}

TEST_F(TextTest, TextIsDrawnInExactlyItsColourOnATransparentBackground) {
    struct Case {
        const char* text;
        int r, g, b;
        uint16_t expected;
    } cases[] = {
        {"SCORE 123", 255, 0, 0, rgb565(255, 0, 0)},
        {"\x93\xaa", 0, 255, 255, rgb565(0, 255, 255)},        // a kanji
        {"Ab", 0x1FF, 0x100, 0x280, rgb565(0xFF, 0x00, 0x80)}, // low bytes only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        fillAll(*surface, kBackground);
        drawText(*surface, 100, 200, c.text, c.r, c.g, c.b);
        int drawn = 0, minX = 640, maxX = -1, minY = 480, maxY = -1;
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x) {
                const uint16_t p = surface->at(x, y);
                if (p == kBackground) continue;
                // Every drawn pixel must be exactly the colour, with no blending at glyph edges.
                ASSERT_EQ(p, c.expected) << "at " << x << ", " << y;
                ++drawn;
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
        ASSERT_GT(drawn, 0) << "no glyphs";
        // strlen counts bytes. A filled 16 by 16 box per byte would reach this count, so fewer
        // drawn pixels mean the background stayed transparent.
        EXPECT_LT(drawn, 16 * 16 * int(std::strlen(c.text))) << "a background was filled";
        EXPECT_GE(minX, 100);
        EXPECT_GE(minY, 200);
        EXPECT_LT(maxY, 200 + 20) << "one line of a 16-pixel font";
        EXPECT_LT(maxX, 100 + 16 * int(std::strlen(c.text)));
    }
}

TEST_F(TextTest, TextAtTheEdgesIsCut) {
    const int32_t positions[][2] = {
        {630, 470}, {-5, -5}, {INT32_MIN, INT32_MIN}, {INT32_MAX, 100}, {100, INT32_MAX}};
    // Every position puts the text at or past an edge. Only the interior, away from a 16-pixel
    // border, must stay untouched, and none of these calls may crash or wrap.
    for (const auto& at : positions) drawText(*surface, at[0], at[1], "WWWW", 255, 255, 255);
    for (int y = 16; y < 460; ++y)
        for (int x = 16; x < 620; ++x) ASSERT_EQ(surface->at(x, y), kBackground) << x << ", " << y;
}

// What shows of a text cut at an edge is that part of the whole text.
TEST_F(TextTest, TextCutAtAnEdgeShowsTheRightPart) {
    auto whole = std::make_unique<Surface>();
    fillAll(*whole, kBackground);
    // The reference text is drawn wholly inside at (100, 100). Each cut text is compared with the
    // part of it that falls on screen.
    drawText(*whole, 100, 100, "W\x93\xaaWx", 255, 255, 0);
    const int32_t positions[][2] = {{-5, -3}, {-17, 200}, {615, 470}, {300, -9}, {630, 10}};
    for (const auto& at : positions) {
        SCOPED_TRACE(testing::Message() << "at " << at[0] << ", " << at[1]);
        fillAll(*surface, kBackground);
        drawText(*surface, at[0], at[1], "W\x93\xaaWx", 255, 255, 0);
        expectPixels(*surface, [&](int x, int y) {
            const int wx = x - at[0] + 100, wy = y - at[1] + 100;
            // Outside the reference's 100 by 16 box, the cut text must leave the background.
            const bool inText = wx >= 100 && wx < 200 && wy >= 100 && wy < 116;
            return inText ? whole->at(wx, wy) : kBackground;
        });
    }
}

} // namespace
