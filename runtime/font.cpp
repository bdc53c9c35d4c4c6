#include "font.h"

#include <cstdio>
#include <vector>

#include "formats/glyph_file.h"
#include "model/files.h"
#include "platform/machine.h"

namespace {

constexpr size_t kCacheSlots = 512;
constexpr const char* kGlyphFile = "font\\glyphs.dat";

// The glyph file of the working folder, read once; empty when it is
// missing or damaged (texts are then not drawn).
const GlyphSet* readGlyphs() {
    static GlyphSet glyphs;
    std::vector<unsigned char> bytes;
    if (!readWholeFile(kGlyphFile, bytes, kMaxGlyphFileBytes) ||
        !parseGlyphFile(bytes.data(), bytes.size(), glyphs)) {
        std::fprintf(stderr, "warning: no Japanese-capable font found; texts are not drawn\n");
        return nullptr;
    }
    return &glyphs;
}

const GlyphSet* font() {
    static const GlyphSet* glyphs = readGlyphs();
    return glyphs;
}

// Next code point of a UTF-8 string (the decoder only ever produces valid UTF-8).
uint32_t nextCodePoint(const std::string& s, size_t& i) {
    const unsigned char c = s[i++];
    if (c < 0x80) return c;
    const int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
    uint32_t cp = c & (0x3F >> extra);
    for (int k = 0; k < extra && i < s.size(); ++k) cp = (cp << 6) | (s[i++] & 0x3F);
    return cp;
}

void stampGlyph(TextMask& mask, const Glyph& glyph, int left, int top) {
    for (int row = 0; row < glyph.rows; ++row) {
        const int y = top + row;
        if (y < 0 || y >= mask.height) continue;
        const uint8_t* bits = &glyph.bits[size_t(row) * glyph.width];
        for (int col = 0; col < glyph.width; ++col) {
            const int x = left + col;
            if (bits[col] && x >= 0 && x < mask.width) mask.bits[size_t(y) * mask.width + x] = 1;
        }
    }
}

TextMask render(const std::string& utf8) {
    TextMask mask;
    const GlyphSet* glyphs = font();
    if (!glyphs) return mask;
    // First pass: the width; second pass: the pixels.
    int width = 0;
    for (size_t i = 0; i < utf8.size();) {
        const Glyph& glyph = glyphFor(*glyphs, nextCodePoint(utf8, i));
        if (glyph.sized) width += glyph.sizeAdvance;
    }
    mask.width = width;
    mask.height = glyphs->pixelSize;
    mask.bits.assign(size_t(width) * size_t(mask.height), 0);
    int pen = 0;
    for (size_t i = 0; i < utf8.size();) {
        const Glyph& glyph = glyphFor(*glyphs, nextCodePoint(utf8, i));
        if (!glyph.rendered) continue;
        if (glyph.mono) stampGlyph(mask, glyph, pen + glyph.left, glyphs->ascender - glyph.top);
        pen += glyph.penAdvance;
    }
    return mask;
}

// FNV-1a of the text's bytes, folded onto the cache.
size_t slotOf(const char* text) {
    uint32_t hash = 2166136261u;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p)
        hash = (hash ^ *p) * 16777619u;
    return hash % kCacheSlots;
}

} // namespace

const RenderedText& renderText(const char* cp932) {
    // A direct-mapped cache: a text that changes every frame (a number)
    // takes one slot over and over and leaves the other texts alone.
    static std::vector<RenderedText> cache(kCacheSlots);
    RenderedText& slot = cache[slotOf(cp932)];
    if (slot.cp932 != cp932) {
        slot.cp932 = cp932;
        slot.utf8 = platform::cp932ToUtf8(slot.cp932);
        slot.mask = render(slot.utf8);
    }
    return slot;
}
