// The glyph file: the program font's glyphs, rasterised once at build time
// (tools/glyphgen) from the font the build finds, so that every machine
// draws a text with the same pixels. The data generator puts it into the data
// set as font/glyphs.dat; runtime/font.cpp reads it with parseGlyphFile,
// tools/glyphgen writes it with encodeGlyphFile.
//
// Layout, little-endian, nothing between or after the parts:
//   8 bytes   "QMXGLYF1"
//   u16       pixel size: the height of a line of text (16)
//   i16       ascender: the pen's baseline, in pixels below a line's top
//   u32       glyph count N, at most kMaxGlyphs
//   record    the fallback: the font's glyph for a character it lacks
//   N records the glyphs, by code point, strictly ascending
// A record:
//   u32       code point (0 in the fallback)
//   u8        flags: 1 the glyph sizes a text (its advance counts in the
//             width), 2 it rendered (its pen advance moves the pen), 4 the
//             rendering has one bit per pixel (its bitmap is drawn)
//   i16 x 4   size advance, pen advance (neither below 0), bitmap left,
//             bitmap top (pixels above the baseline)
//   u8 x 2    bitmap width and rows, at most kMaxGlyphSide each
//   bytes     the bitmap: `rows` rows of ceil(width / 8) bytes, the
//             leftmost pixel in the highest bit, 1 where drawn
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

constexpr std::size_t kMaxGlyphs = 65536;
constexpr int kMaxGlyphSide = 64;
constexpr int kMaxGlyphOffset = 1024; // the most an advance or offset may be, either way
constexpr std::size_t kMaxGlyphFileBytes = 16 << 20;

struct Glyph {
    uint32_t codePoint = 0;
    bool sized = false;    // the plain load succeeded: sizeAdvance counts
    bool rendered = false; // the rendering succeeded: penAdvance moves the pen
    bool mono = false;     // and gave one bit a pixel: the bitmap is drawn
    int sizeAdvance = 0, penAdvance = 0;
    int left = 0, top = 0, width = 0, rows = 0;
    std::vector<uint8_t> bits; // rows x width, 1 where drawn
};

struct GlyphSet {
    int pixelSize = 0;
    int ascender = 0;
    Glyph fallback;
    std::vector<Glyph> glyphs; // by code point, ascending
};

// The file's glyphs; false, with `set` untouched, when the file is damaged:
// cut short, too long, a field out of its range, code points out of order.
bool parseGlyphFile(const uint8_t* bytes, std::size_t size, GlyphSet& set);

// The file of a set whose glyphs are in range and in order.
std::vector<uint8_t> encodeGlyphFile(const GlyphSet& set);

// The glyph drawn for a code point: its own, or the fallback.
const Glyph& glyphFor(const GlyphSet& set, uint32_t codePoint);
