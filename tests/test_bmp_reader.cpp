// Decoding .bmp files, and refusing damaged ones without crashing.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data_fixture.h"
#include "formats/bmp_reader.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A budget no picture of these tests reaches: only the file's own bounds count.
constexpr int64_t kAnySize = int64_t(8192) * 8192;

// Stores v little-endian, low byte first: 0x1234 at `at` becomes 0x34 then 0x12. The caller must
// have sized b to hold both bytes.
void put16(Bytes& b, std::size_t at, uint16_t v) {
    b[at] = uint8_t(v);
    b[at + 1] = uint8_t(v >> 8);
}

// Stores v as four bytes, least significant first, the byte order of every BMP header field; 54
// becomes 0x36, 0, 0, 0.
void put32(Bytes& b, std::size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = uint8_t(v >> (8 * i));
}

// An uncompressed BMP with a 40-byte info header; `rows` are top to bottom,
// 0x00RRGGBB. A negative height stores the rows top-down.
Bytes makeBmp(int width, const std::vector<std::vector<uint32_t>>& rows, int bits, bool topDown) {
    const int height = int(rows.size());
    // Rows are padded to a multiple of four bytes. Width 3 at 24 bits gives 9 bytes, rounded to
    // 12; at 32 bits the 12 bytes need no padding.
    const std::size_t stride = (std::size_t(width) * bits / 8 + 3) & ~std::size_t(3);
    // 54 is the 14-byte file header plus the 40-byte info header. The zero fill leaves row padding
    // and untouched fields at 0, including compression at offset 30, which marks the pixels as
    // uncompressed.
    Bytes b(54 + stride * height, 0);
    b[0] = 'B';
    b[1] = 'M';
    put32(b, 2, uint32_t(b.size()));
    put32(b, 10, 54);
    put32(b, 14, 40);
    put32(b, 18, uint32_t(width));
    // A negative height is stored as its two's-complement bit pattern, which is how the format
    // marks top-down rows.
    put32(b, 22, uint32_t(topDown ? -height : height));
    put16(b, 26, 1);
    put16(b, 28, uint16_t(bits));
    put32(b, 34, uint32_t(stride * height));
    for (int y = 0; y < height; ++y) {
        // Bottom-up files store the picture's last row first, so row y lands at stored index
        // height-1-y.
        const std::size_t row = 54 + stride * (topDown ? y : height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const uint32_t c = rows[y][x];
            // x*bits/8 steps 3 bytes a pixel at 24 bits and 4 at 32. Only blue, green and red are
            // written, so a 32-bit pixel's fourth byte stays 0.
            uint8_t* p = &b[row + std::size_t(x) * bits / 8];
            p[0] = uint8_t(c);
            p[1] = uint8_t(c >> 8);
            p[2] = uint8_t(c >> 16);
        }
    }
    return b;
}

// Decodes the bytes as a whole file, as the picture loading does.
bool decode(const Bytes& bytes, BmpPicture& picture, int64_t maxPixels = kAnySize) {
    // The same size goes in twice, once as the bytes in hand and once as the file's length, so the
    // decoder sees the whole file in memory.
    return decodeBmp(bytes.data(), bytes.size(), int64_t(bytes.size()), maxPixels, picture);
}

// Two rows of three distinct colours. At 24 bits each row is 9 bytes plus 3 of padding, so the
// file is 54 + 24 = 78 bytes.
const std::vector<std::vector<uint32_t>> kPicture = {
    {0xFF0000, 0x00FF00, 0x0000FF},
    {0x123456, 0xFFFFFF, 0x000000},
};

TEST(BmpReader, DecodesRowsTopToBottomAsRgb) {
    struct Case {
        const char* name;
        int bits;
        bool topDown;
    } cases[] = {{"24-bit bottom-up, padded rows", 24, false},
                 {"24-bit top-down", 24, true},
                 {"32-bit bottom-up", 32, false}};
    for (const Case& c : cases) {
        BmpPicture image;
        // Each case stores the same picture in another layout. The decoder must still return it
        // top to bottom as 0x00RRGGBB.
        ASSERT_TRUE(decode(makeBmp(3, kPicture, c.bits, c.topDown), image)) << c.name;
        EXPECT_EQ(image.width, 3) << c.name;
        EXPECT_EQ(image.height, 2) << c.name;
        EXPECT_EQ(image.pixels,
                  (std::vector<uint32_t>{0xFF0000, 0x00FF00, 0x0000FF, 0x123456, 0xFFFFFF, 0x000000}))
            << c.name;
    }
}

TEST(BmpReader, RefusesMissingDamagedAndAbsurdFiles) {
    const Bytes good = makeBmp(3, kPicture, 24, false);
    // Keeps the first n bytes. 2 is the magic, 14 the file header and 54 both headers.
    // good.size()-5 = 73 cuts into the last stored row, which in a bottom-up file is the top one.
    auto truncated = [&](std::size_t n) { return Bytes(good.begin(), good.begin() + n); };
    // Rewrites only the declared size and keeps the 24 pixel bytes of the 3x2 picture. Any larger
    // size then claims pixels the file does not hold.
    auto withSize = [&](uint32_t width, uint32_t height) {
        Bytes b = good;
        put32(b, 18, width);
        put32(b, 22, height);
        return b;
    };
    Bytes notBmp = good;
    notBmp[0] = 'P';
    Bytes garbage(4096);
    // A fixed pattern, byte i = (i*131+7) mod 256, so failures can be reproduced.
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
    // A refusal must also leave pixels empty, so a caller never holds a half-decoded picture.
    for (const Case& c : cases) {
        BmpPicture image;
        EXPECT_FALSE(decode(c.bytes, image)) << c.name;
        EXPECT_TRUE(image.pixels.empty()) << c.name;
    }
}

} // namespace

namespace {

TEST(BmpReader, DecodesRunLengthCodedPictures) {
    // Rows bottom-up: a run of 2, three pixels in absolute mode (padded to
    // an even length), end of line; the top row a run of 5, end of bitmap.
    BmpPicture image;
    // Stored rows run bottom-up, so the five-pixel top row comes out first. The expected colours
    // show index n decoding to grey n*0x010101: 200 is 0xC8, giving 0xC8C8C8.
    ASSERT_TRUE(decode(rleBmpBytes(5, 2, 8, {2, 7, 0, 3, 9, 11, 13, 0, 0, 0, 5, 200, 0, 1}), image));
    EXPECT_EQ(image.pixels, (std::vector<uint32_t>{0xC8C8C8, 0xC8C8C8, 0xC8C8C8, 0xC8C8C8, 0xC8C8C8, 0x070707,
                                                   0x070707, 0x090909, 0x0B0B0B, 0x0D0D0D}));
    // RLE4: a run of 3 alternating the two nibbles' colours, end of bitmap.
    ASSERT_TRUE(decode(rleBmpBytes(3, 1, 4, {3, 0x5A, 0, 1}), image));
    EXPECT_EQ(image.pixels, (std::vector<uint32_t>{0x050505, 0x0A0A0A, 0x050505}));
}

TEST(BmpReader, RefusesPicturesTheirFileCannotHold) {
    const std::vector<uint32_t> row(640, 0x102030);
    const Bytes screen = makeBmp(640, std::vector<std::vector<uint32_t>>(480, row), 24, false);
    // 961 codes of two bytes: 480 end-of-line codes plus the final end of bitmap.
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
    // The byte count in the message tells the cases apart when one fails.
    for (const auto& c : cases) {
        BmpPicture image;
        EXPECT_EQ(decode(c.bytes, image), c.loads) << c.name << " (" << c.bytes.size() << " bytes)";
    }
}

TEST(BmpReader, RefusesPicturesBeyondTheBudgetBeforeDecoding) {
    const Bytes square = makeBmp(
        100, std::vector<std::vector<uint32_t>>(100, std::vector<uint32_t>(100, 0xABCDEF)), 24, false);
    BmpPicture image;
    // bmpBytesToRead, given only the headers, the file size and a pixel budget, returns 0 to
    // refuse or else the bytes to read. 100x100 is 10,000 pixels, so 9,999 refuses while exactly
    // 10,000 passes and asks for 54 + 300*100 = 30,054 bytes.
    EXPECT_EQ(bmpBytesToRead(square.data(), kBmpHeadBytes, int64_t(square.size()), 9999), 0u);
    EXPECT_FALSE(decode(square, image, 9999));
    EXPECT_TRUE(image.pixels.empty());
    EXPECT_EQ(bmpBytesToRead(square.data(), kBmpHeadBytes, int64_t(square.size()), 10000), square.size());
    EXPECT_TRUE(decode(square, image, 10000));
    EXPECT_EQ(image.width, 100);
}

} // namespace

namespace {

// A palette picture with a 40-byte info header: `palette` as 0x00RRGGBB,
// `rows` bottom-up, each already packed and padded.
Bytes paletteBmp(int width, int height, int bits, const std::vector<uint32_t>& palette, const Bytes& rows,
                 uint32_t coloursUsed) {
    // Sizes at offsets 2 and 34 stay zero. The pixel offset at 10 counts 4 bytes for each palette
    // entry, and offset 46 holds the colours-used count.
    Bytes b(54, 0);
    b[0] = 'B';
    b[1] = 'M';
    put32(b, 10, uint32_t(54 + 4 * palette.size()));
    put32(b, 14, 40);
    put32(b, 18, uint32_t(width));
    put32(b, 22, uint32_t(height));
    put16(b, 26, 1);
    put16(b, 28, uint16_t(bits));
    put32(b, 46, coloursUsed);
    // Palette entries are stored blue, green, red, then a reserved zero byte.
    for (uint32_t c : palette) b.insert(b.end(), {uint8_t(c), uint8_t(c >> 8), uint8_t(c >> 16), 0});
    b.insert(b.end(), rows.begin(), rows.end());
    return b;
}

TEST(BmpReader, DecodesPalettesAndSixteenBitWords) {
    const std::vector<uint32_t> palette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
    // Keeps makeBmp's headers, switches to 16 bits and swaps in one padded row of two words.
    // 0x7FFF sets all three 5-bit fields to 31 and 0x001F only blue. 31 must widen to 255.
    Bytes rgb555 = makeBmp(2, {{0, 0}}, 24, false);
    put16(rgb555, 28, 16);
    rgb555.resize(54);
    rgb555.insert(rgb555.end(), {0xFF, 0x7F, 0x1F, 0x00}); // white, full blue
    const struct {
        const char* name;
        Bytes bytes;
        std::vector<uint32_t> pixels;
    } cases[] = {
        {"1-bit, bottom row first",
         paletteBmp(3, 2, 1, palette, {0xA0, 0, 0, 0, 0x40, 0, 0, 0}, 2),
         {0x000000, 0xFF0000, 0x000000, 0xFF0000, 0x000000, 0xFF0000}},
        {"4-bit", paletteBmp(3, 1, 4, palette, {0x32, 0x10, 0, 0}, 4), {0x0000FF, 0x00FF00, 0xFF0000}},
        {"8-bit", paletteBmp(2, 1, 8, palette, {3, 1, 0, 0}, 0), {0x0000FF, 0xFF0000}},
        {"16-bit 5-5-5 widened to 8 bits", rgb555, {0xFFFFFF, 0x0000FF}},
    };
    for (const auto& c : cases) {
        BmpPicture image;
        ASSERT_TRUE(decode(c.bytes, image)) << c.name;
        EXPECT_EQ(image.pixels, c.pixels) << c.name;
    }
}

TEST(BmpReader, RefusesIndicesOutsideAShortPalette) {
    const std::vector<uint32_t> palette = {0x000000, 0xFF0000};
    BmpPicture image;
    // With a two-entry palette, index 1 decodes and index 2 is refused. The 4-bit byte 0x12
    // reaches index 2 through its low nibble.
    EXPECT_TRUE(decode(paletteBmp(2, 1, 8, palette, {1, 0, 0, 0}, 2), image));
    EXPECT_FALSE(decode(paletteBmp(2, 1, 8, palette, {2, 0, 0, 0}, 2), image)) << "8-bit";
    EXPECT_FALSE(decode(paletteBmp(2, 1, 4, palette, {0x12, 0, 0, 0}, 2), image)) << "4-bit";
}

TEST(BmpReader, ReadsNoMoreThanThePictureCanUse) {
    // Junk after the rows is never read: the count stays the picture's.
    Bytes padded = makeBmp(3, kPicture, 24, false);
    const std::size_t whole = padded.size();
    // A million junk bytes follow the 78-byte file. The count returned is still 78.
    padded.resize(whole + 1000000, 0xEE);
    EXPECT_EQ(bmpBytesToRead(padded.data(), kBmpHeadBytes, int64_t(padded.size()), kAnySize), whole);
    BmpPicture image;
    EXPECT_TRUE(decode(padded, image));
    // Pixels far behind their headers: no encoder writes such a file.
    Bytes far = makeBmp(3, kPicture, 24, false);
    // The pixel offset moves to 70,054 bytes, and the file still holds every row. bmpBytesToRead
    // refuses it anyway.
    far.insert(far.begin() + 54, 70000, 0);
    put32(far, 10, 54 + 70000);
    EXPECT_EQ(bmpBytesToRead(far.data(), kBmpHeadBytes, int64_t(far.size()), kAnySize), 0u);
}

} // namespace
