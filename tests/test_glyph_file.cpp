// The glyph file: what the build writes reads back the same, and a damaged
// file is refused whole, whatever is wrong with it.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "formats/glyph_file.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Builds a glyph with every flag set, advances equal to its width and top at rows - 2. Its bits
// follow (i*7 + codePoint) % 3 == 0, so each code point gets its own pattern, and a swapped or
// shifted bitmap fails the comparison.
Glyph glyph(uint32_t codePoint, int width, int rows) {
    Glyph g;
    g.codePoint = codePoint;
    g.sized = g.rendered = g.mono = true;
    g.sizeAdvance = g.penAdvance = width;
    g.left = 0;
    g.top = rows - 2;
    g.width = width;
    g.rows = rows;
    for (int i = 0; i < width * rows; ++i) g.bits.push_back(uint8_t((i * 7 + codePoint) % 3 == 0));
    return g;
}

// The fallback clears sized and glyph 1 clears mono, so each flag is checked on its own. The code
// points ascend as 'A' (0x41), 0x3042, 0xFFFD.
GlyphSet sampleSet() {
    GlyphSet set;
    set.pixelSize = 16;
    set.ascender = 14;
    set.fallback = glyph(0, 9, 13);
    set.fallback.sized = false; // the flags travel one by one
    set.glyphs = {glyph('A', 8, 16), glyph(0x3042, 16, 16), glyph(0xFFFD, 11, 3)};
    set.glyphs[1].mono = false;
    return set;
}

void expectSame(const Glyph& a, const Glyph& b) {
    EXPECT_EQ(a.codePoint, b.codePoint);
    EXPECT_EQ(a.sized, b.sized);
    EXPECT_EQ(a.rendered, b.rendered);
    EXPECT_EQ(a.mono, b.mono);
    EXPECT_EQ(a.sizeAdvance, b.sizeAdvance);
    EXPECT_EQ(a.penAdvance, b.penAdvance);
    EXPECT_EQ(a.left, b.left);
    EXPECT_EQ(a.top, b.top);
    EXPECT_EQ(a.bits, b.bits);
}

TEST(GlyphFile, ReadsBackWhatItWrote) {
    const GlyphSet set = sampleSet();
    const Bytes bytes = encodeGlyphFile(set);
    GlyphSet read;
    ASSERT_TRUE(parseGlyphFile(bytes.data(), bytes.size(), read));
    EXPECT_EQ(read.pixelSize, 16);
    EXPECT_EQ(read.ascender, 14);
    expectSame(read.fallback, set.fallback);
    ASSERT_EQ(read.glyphs.size(), set.glyphs.size());
    for (size_t i = 0; i < set.glyphs.size(); ++i) expectSame(read.glyphs[i], set.glyphs[i]);
    // glyphFor returns a reference into the set: the stored glyph, or the fallback for a code
    // point the file lacks, up to 0x10FFFF.
    EXPECT_EQ(&glyphFor(read, 0x3042), &read.glyphs[1]);
    EXPECT_EQ(&glyphFor(read, 'B'), &read.fallback) << "a character the file lacks";
    EXPECT_EQ(&glyphFor(read, 0x10FFFF), &read.fallback);
}

TEST(GlyphFile, RefusesDamagedFilesWhole) {
    const Bytes good = encodeGlyphFile(sampleSet());
    const size_t firstGlyph = 16 + 15 + 2 * 13; // the header, the fallback
    const struct {
        const char* name;
        std::function<void(Bytes&)> damage;
    } cases[] = {
        {"empty", [](Bytes& b) { b.clear(); }},
        {"header only", [](Bytes& b) { b.resize(16); }},
        {"last byte missing", [](Bytes& b) { b.pop_back(); }},
        {"a byte too many", [](Bytes& b) { b.push_back(0); }},
        {"another magic", [](Bytes& b) { b[7] = '2'; }},
        {"pixel size 0", [](Bytes& b) { b[8] = b[9] = 0; }},
        {"a glyph count of 2^32 - 1", [](Bytes& b) { b[12] = b[13] = b[14] = b[15] = 0xFF; }},
        {"one glyph more than the file holds", [](Bytes& b) { b[12] = 4; }},
        {"an unknown flag", [&](Bytes& b) { b[firstGlyph + 4] |= 0x80; }},
        {"a negative advance", [&](Bytes& b) { b[firstGlyph + 5] = 0xFF, b[firstGlyph + 6] = 0xFF; }},
        {"a bitmap wider than 64", [&](Bytes& b) { b[firstGlyph + 13] = 65; }},
        {"code points out of order", [&](Bytes& b) { b[firstGlyph] = 0x43, b[firstGlyph + 1] = 0x30; }},
        {"a code point beyond Unicode", [&](Bytes& b) { b[firstGlyph + 3] = 0x01; }},
    };
    // Each damage is applied to a fresh copy of the good bytes. pixelSize is preset to 99 to show
    // that a refused parse writes nothing into the set, not even header fields read before the
    // fault.
    for (const auto& c : cases) {
        Bytes bytes = good;
        c.damage(bytes);
        GlyphSet set;
        set.pixelSize = 99;
        EXPECT_FALSE(parseGlyphFile(bytes.data(), bytes.size(), set)) << c.name;
        EXPECT_EQ(set.pixelSize, 99) << c.name << ": the set is left as it was";
    }
}

} // namespace
