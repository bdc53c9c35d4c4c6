/*
 * Reads and writes the glyph file: a 16-byte header, the fallback record, then `count` records,
 * each fixed fields followed by a bitmap packed one bit a pixel. parseGlyphFile checks the header,
 * reads the fallback and every record through readGlyph and fills a local set, which it moves into
 * the caller's only when the whole file passed. encodeGlyphFile writes the same layout, with
 * appendGlyph packing the bits back. glyphFor's binary search depends on the ascending code points
 * that parsing enforces.
 */
#include "formats/glyph_file.h"

#include <algorithm>
#include <cstring>

#include "formats/le_bytes.h"

namespace {

constexpr char kMagic[8] = {'Q', 'M', 'X', 'G', 'L', 'Y', 'F', '1'};
constexpr std::size_t kHeaderBytes = 16;
constexpr std::size_t kRecordBytes = 15; // before the bitmap
constexpr uint8_t kSized = 1, kRendered = 2, kMono = 4;

int16_t readSigned16(const uint8_t* p) { return int16_t(readLe16(p)); }

std::size_t rowBytes(int width) { return std::size_t(width + 7) / 8; }

bool inRange(int value) { return value >= -kMaxGlyphOffset && value <= kMaxGlyphOffset; }

// One record at `at`; false when it is damaged or runs past the end.
bool readGlyph(const uint8_t* bytes, std::size_t size, std::size_t& at, Glyph& glyph) {
    // The caller keeps `at` no greater than `size`, so this difference cannot wrap; fewer than 15
    // bytes left refuses the record.
    if (size - at < kRecordBytes) return false;
    const uint8_t* p = bytes + at;
    glyph.codePoint = readLe32(p);
    const uint8_t flags = p[4];
    glyph.sized = flags & kSized;
    glyph.rendered = flags & kRendered;
    glyph.mono = flags & kMono;
    glyph.sizeAdvance = readSigned16(p + 5);
    glyph.penAdvance = readSigned16(p + 7);
    glyph.left = readSigned16(p + 9);
    glyph.top = readSigned16(p + 11);
    glyph.width = p[13];
    glyph.rows = p[14];
    // Fields are filled before they are checked, so a refused record leaves `glyph` half written;
    // parseGlyphFile then discards the whole local set.
    if (flags & ~(kSized | kRendered | kMono) || glyph.codePoint > 0x10FFFF) return false;
    // Advances never go back: a text's width is their sum.
    if (glyph.sizeAdvance < 0 || glyph.penAdvance < 0 || !inRange(glyph.sizeAdvance) ||
        !inRange(glyph.penAdvance) || !inRange(glyph.left) || !inRange(glyph.top))
        return false;
    if (glyph.width > kMaxGlyphSide || glyph.rows > kMaxGlyphSide) return false;
    at += kRecordBytes;
    // A width of 10 gives (10 + 7) / 8 = 2 bytes a row, so a 10 x 3 bitmap takes 6 bytes and the
    // low 6 bits of each row's second byte go unread.
    const std::size_t stride = rowBytes(glyph.width);
    if (size - at < stride * std::size_t(glyph.rows)) return false;
    glyph.bits.assign(std::size_t(glyph.width) * glyph.rows, 0);
    for (int row = 0; row < glyph.rows; ++row)
        for (int col = 0; col < glyph.width; ++col)
            glyph.bits[std::size_t(row) * glyph.width + col] =
                (bytes[at + std::size_t(row) * stride + std::size_t(col) / 8] >> (7 - col % 8)) & 1;
    at += stride * std::size_t(glyph.rows);
    return true;
}

// Going through int16_t stores -3 as 0xFFFD, which readSigned16 turns back into -3.
void appendSigned16(std::vector<uint8_t>& out, int value) { appendLe16(out, uint16_t(int16_t(value))); }

void appendGlyph(std::vector<uint8_t>& out, const Glyph& glyph) {
    appendLe32(out, glyph.codePoint);
    out.push_back(
        uint8_t((glyph.sized ? kSized : 0) | (glyph.rendered ? kRendered : 0) | (glyph.mono ? kMono : 0)));
    appendSigned16(out, glyph.sizeAdvance);
    appendSigned16(out, glyph.penAdvance);
    appendSigned16(out, glyph.left);
    appendSigned16(out, glyph.top);
    out.push_back(uint8_t(glyph.width));
    out.push_back(uint8_t(glyph.rows));
    const std::size_t stride = rowBytes(glyph.width);
    for (int row = 0; row < glyph.rows; ++row) {
        std::vector<uint8_t> line(stride, 0);
        for (int col = 0; col < glyph.width; ++col)
            if (glyph.bits[std::size_t(row) * glyph.width + col])
                line[std::size_t(col) / 8] |= uint8_t(0x80 >> (col % 8));
        out.insert(out.end(), line.begin(), line.end());
    }
}

} // namespace

bool parseGlyphFile(const uint8_t* bytes, std::size_t size, GlyphSet& set) {
    if (size < kHeaderBytes || size > kMaxGlyphFileBytes || std::memcmp(bytes, kMagic, sizeof kMagic) != 0)
        return false;
    GlyphSet read;
    read.pixelSize = readLe16(bytes + 8);
    read.ascender = readSigned16(bytes + 10);
    const uint32_t count = readLe32(bytes + 12);
    if (read.pixelSize < 1 || read.pixelSize > kMaxGlyphSide || !inRange(read.ascender) || count > kMaxGlyphs)
        return false;
    std::size_t at = kHeaderBytes;
    if (!readGlyph(bytes, size, at, read.fallback)) return false;
    // Each record takes kRecordBytes at least: a count the file cannot hold
    // is refused before anything is allocated for it.
    if ((size - at) / kRecordBytes < count) return false;
    read.glyphs.resize(count);
    for (uint32_t i = 0; i < count; ++i) {
        if (!readGlyph(bytes, size, at, read.glyphs[i])) return false;
        // Strictly greater also refuses duplicate code points.
        if (i > 0 && read.glyphs[i].codePoint <= read.glyphs[i - 1].codePoint) return false;
    }
    // Bytes left over after the last record refuse the file.
    if (at != size) return false;
    set = std::move(read);
    return true;
}

std::vector<uint8_t> encodeGlyphFile(const GlyphSet& set) {
    std::vector<uint8_t> out(kMagic, kMagic + sizeof kMagic);
    appendLe16(out, uint16_t(set.pixelSize));
    appendSigned16(out, set.ascender);
    appendLe32(out, uint32_t(set.glyphs.size()));
    appendGlyph(out, set.fallback);
    for (const Glyph& glyph : set.glyphs) appendGlyph(out, glyph);
    return out;
}

const Glyph& glyphFor(const GlyphSet& set, uint32_t codePoint) {
    // lower_bound gives the first glyph whose code point is not below `codePoint`; it is used only
    // on an exact match, and any other code point gets the fallback.
    const auto found = std::lower_bound(set.glyphs.begin(), set.glyphs.end(), codePoint,
                                        [](const Glyph& glyph, uint32_t c) { return glyph.codePoint < c; });
    return found != set.glyphs.end() && found->codePoint == codePoint ? *found : set.fallback;
}
