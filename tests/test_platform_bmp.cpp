// Decoding .bmp files, and refusing damaged ones without crashing.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "data_fixture.h"
#include "platform/platform.h"

namespace {
using namespace platform;

using Bytes = std::vector<uint8_t>;

// A budget no picture of these tests reaches: only the file's own bounds count.
constexpr int64_t kAnySize = int64_t(8192) * 8192;

// Writes v little-endian, the byte order of BMP header fields.
void put16(Bytes& b, std::size_t at, uint16_t v) {
    b[at] = uint8_t(v);
    b[at + 1] = uint8_t(v >> 8);
}

void put32(Bytes& b, std::size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = uint8_t(v >> (8 * i));
}

// An uncompressed BMP with a 40-byte info header; `rows` are top to bottom,
// 0x00RRGGBB. A negative height stores the rows top-down.
Bytes makeBmp(int width, const std::vector<std::vector<uint32_t>>& rows, int bits, bool topDown) {
    // Each row is padded to a multiple of 4 bytes. Width 3 at 24 bits is 9 bytes, stored as 12.
    // The 54 bytes ahead are the 14-byte file header and the 40-byte info header; the offsets 2,
    // 10, 14, 18, 22, 26, 28 and 34 are its standard fields.
    const int height = int(rows.size());
    const std::size_t stride = (std::size_t(width) * bits / 8 + 3) & ~std::size_t(3);
    Bytes b(54 + stride * height, 0);
    b[0] = 'B';
    b[1] = 'M';
    put32(b, 2, uint32_t(b.size()));
    put32(b, 10, 54);
    put32(b, 14, 40);
    put32(b, 18, uint32_t(width));
    // A top-down file stores the height as its two's-complement negative.
    put32(b, 22, uint32_t(topDown ? -height : height));
    put16(b, 26, 1);
    put16(b, 28, uint16_t(bits));
    put32(b, 34, uint32_t(stride * height));
    for (int y = 0; y < height; ++y) {
        // A bottom-up file keeps the picture's top row last, at file row height-1-y.
        const std::size_t row = 54 + stride * (topDown ? y : height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const uint32_t c = rows[y][x];
            // Blue, green and red are written in that order. In a 32-bit pixel the fourth byte
            // stays 0 from the vector's initial fill.
            uint8_t* p = &b[row + std::size_t(x) * bits / 8];
            p[0] = uint8_t(c);
            p[1] = uint8_t(c >> 8);
            p[2] = uint8_t(c >> 16);
        }
    }
    return b;
}

// The file name includes the test's own name, so tests run side by side do not share a file.
// TearDown removes it.
class PlatformBmp : public ::testing::Test {
protected:
    // One file per test: CTest runs the tests of this file side by side.
    std::string path_ = ::testing::TempDir() + "platform_bmp_" +
                        ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".bmp";
    void write(const Bytes& bytes) {
        FILE* f = std::fopen(path_.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        // Nothing is written for empty bytes, so the "empty" case is a file of length 0.
        if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    void TearDown() override { std::remove(path_.c_str()); }
};

const std::vector<std::vector<uint32_t>> kPicture = {
    {0xFF0000, 0x00FF00, 0x0000FF},
    {0x123456, 0xFFFFFF, 0x000000},
};

TEST_F(PlatformBmp, DecodesRowsTopToBottomAsRgb) {
    struct Case {
        const char* name;
        int bits;
        bool topDown;
    } cases[] = {{"24-bit bottom-up, padded rows", 24, false},
                 {"24-bit top-down", 24, true},
                 {"32-bit bottom-up", 32, false}};
    for (const Case& c : cases) {
        write(makeBmp(3, kPicture, c.bits, c.topDown));
        Image image;
        ASSERT_TRUE(loadBmp(path_.c_str(), image, kAnySize)) << c.name;
        EXPECT_EQ(image.width, 3) << c.name;
        EXPECT_EQ(image.height, 2) << c.name;
        EXPECT_EQ(image.pixels,
                  (std::vector<uint32_t>{0xFF0000, 0x00FF00, 0x0000FF, 0x123456, 0xFFFFFF, 0x000000}))
            << c.name;
    }
}

TEST_F(PlatformBmp, RefusesMissingDamagedAndAbsurdFiles) {
    const Bytes good = makeBmp(3, kPicture, 24, false);
    auto truncated = [&](std::size_t n) { return Bytes(good.begin(), good.begin() + n); };
    // Patches only the width at offset 18 and the height at offset 22. The file stays the size of
    // the 3 by 2 picture, so a large declared size has no pixels behind it.
    auto withSize = [&](uint32_t width, uint32_t height) {
        Bytes b = good;
        put32(b, 18, width);
        put32(b, 22, height);
        return b;
    };
    Bytes notBmp = good;
    notBmp[0] = 'P';
    Bytes garbage(4096);
    for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = uint8_t(i * 131 + 7);
    Bytes garbageAfterMagic = garbage;
    garbageAfterMagic[0] = 'B';
    garbageAfterMagic[1] = 'M';
    Bytes badBits = good;
    put16(badBits, 28, 13);

    struct Case {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"empty", {}},
        {"magic only", truncated(2)},
        {"file header only", truncated(14)},
        {"half an info header", truncated(34)},
        {"headers without pixels", truncated(54)},
        {"last row cut short", truncated(good.size() - 5)},
        {"not a BMP", notBmp},
        {"garbage", garbage},
        {"garbage after the magic", garbageAfterMagic},
        {"13 bits per pixel", badBits},
        {"wider than 8192", withSize(8193, 2)},
        {"taller than 8192", withSize(3, 8193)},
        {"taller than 8192 top-down", withSize(3, uint32_t(-8193))},
        {"huge both ways", withSize(0x7FFFFFFF, 0x7FFFFFFF)},
        {"zero width", withSize(0, 2)},
        {"negative width", withSize(uint32_t(-3), 2)},
        {"zero height", withSize(3, 0)},
        {"large but pixels missing", withSize(8192, 8192)},
    };
    for (const Case& c : cases) {
        write(c.bytes);
        Image image;
        EXPECT_FALSE(loadBmp(path_.c_str(), image, kAnySize)) << c.name;
    }
    Image image;
    EXPECT_FALSE(loadBmp((path_ + ".missing").c_str(), image, kAnySize));
    // A folder path also fails rather than being read as a file.
    EXPECT_FALSE(loadBmp(::testing::TempDir().c_str(), image, kAnySize)) << "a folder";
}

} // namespace

namespace {

TEST_F(PlatformBmp, DecodesRunLengthCodedPictures) {
    // Rows bottom-up: a run of 2, three pixels in absolute mode (padded to
    // an even length), end of line; the top row a run of 5, end of bitmap.
    write(rleBmpBytes(5, 2, 8, {2, 7, 0, 3, 9, 11, 13, 0, 0, 0, 5, 200, 0, 1}));
    Image image;
    // The palette used by rleBmpBytes shows index n as 0xnnnnnn, so 7 gives 0x070707 and 200 gives
    // 0xC8C8C8. The picture comes out top row first: the five-pixel run, then 7, 7, 9, 11, 13.
    ASSERT_TRUE(loadBmp(path_.c_str(), image, kAnySize));
    EXPECT_EQ(image.pixels, (std::vector<uint32_t>{0xC8C8C8, 0xC8C8C8, 0xC8C8C8, 0xC8C8C8, 0xC8C8C8, 0x070707,
                                                   0x070707, 0x090909, 0x0B0B0B, 0x0D0D0D}));
    // RLE4: a run of 3 alternating the two nibbles' colours, end of bitmap.
    write(rleBmpBytes(3, 1, 4, {3, 0x5A, 0, 1}));
    ASSERT_TRUE(loadBmp(path_.c_str(), image, kAnySize));
    // 0x5A gives the colours of 5 and 0xA in turn, so a run of 3 is 5, 0xA, 5.
    EXPECT_EQ(image.pixels, (std::vector<uint32_t>{0x050505, 0x0A0A0A, 0x050505}));
}

TEST_F(PlatformBmp, RefusesPicturesTheirFileCannotHold) {
    const std::vector<uint32_t> row(640, 0x102030);
    const Bytes screen = makeBmp(640, std::vector<std::vector<uint32_t>>(480, row), 24, false);
    Bytes endOfLines; // 480 rows, each only ended: 2 bytes a row of 640
    for (int y = 0; y < 480; ++y) endOfLines.insert(endOfLines.end(), {0, 0});
    endOfLines.insert(endOfLines.end(), {0, 1});
    const struct {
        const char* name;
        Bytes bytes;
        bool loads;
    } cases[] = {
        // 1,080 bytes (headers, palette, one end-of-bitmap code) that declare
        // 8192x8192: half a gigabyte if decoded.
        {"the 1,080-byte RLE8 picture of 8192x8192", rleBmpBytes(8192, 8192, 8, {0, 1}), false},
        // Four codes: a run of 255, end of line, a run of 255, end of bitmap.
        {"RLE8 as many pixels as its codes give", rleBmpBytes(255, 4, 8, {255, 1, 0, 0, 255, 1, 0, 1}), true},
        {"RLE8 a row more than its codes give", rleBmpBytes(255, 5, 8, {255, 1, 0, 0, 255, 1, 0, 1}), false},
        {"RLE8 rows only ended", rleBmpBytes(640, 480, 8, endOfLines), true},
        {"RLE4 a row more than its codes give", rleBmpBytes(255, 3, 4, {255, 1, 0, 1}), false},
        {"uncompressed, whole", screen, true},
        {"uncompressed, a byte of the last row missing", Bytes(screen.begin(), screen.end() - 1), false},
        {"uncompressed, rows beyond the file", Bytes(screen.begin(), screen.begin() + 54 + 1920 * 2), false},
    };
    for (const auto& c : cases) {
        write(c.bytes);
        Image image;
        EXPECT_EQ(loadBmp(path_.c_str(), image, kAnySize), c.loads)
            << c.name << " (" << c.bytes.size() << " bytes)";
    }
}

TEST_F(PlatformBmp, RefusesPicturesBeyondTheBudgetBeforeDecoding) {
    write(makeBmp(100, std::vector<std::vector<uint32_t>>(100, std::vector<uint32_t>(100, 0xABCDEF)), 24,
                  false));
    Image image;
    // 100 by 100 is 10000 pixels. A budget of 9999 refuses the picture and leaves image.pixels
    // empty, while a budget of exactly 10000 accepts it.
    EXPECT_FALSE(loadBmp(path_.c_str(), image, 9999));
    EXPECT_TRUE(image.pixels.empty());
    EXPECT_TRUE(loadBmp(path_.c_str(), image, 10000));
    EXPECT_EQ(image.width, 100);
}

} // namespace
