#include "font.h"

#include <cstdio>
#include <unordered_map>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/machine.h"

namespace {

constexpr int kPixelSize = 16;
constexpr size_t kCacheSlots = 512;

struct Font {
    bool tried = false;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

// Asks fontconfig for each pattern in turn; the first file found wins.
std::string findFontFile() {
    const char* patterns[] = {"Unifont\\-JP", "Unifont", ":lang=ja"};
    std::string found;
    FcConfig* config = FcInitLoadConfigAndFonts();
    for (const char* name : patterns) {
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name));
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result;
        FcPattern* match = FcFontMatch(config, pattern, &result);
        FcChar8* file = nullptr;
        FcChar8* family = nullptr;
        if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
            FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch) {
            const std::string fam = reinterpret_cast<const char*>(family);
            // A plain name pattern always matches something; take it only if
            // it is the font asked for or it covers Japanese.
            if (name[0] == ':' || fam.find("Unifont") != std::string::npos)
                found = reinterpret_cast<const char*>(file);
        }
        if (match) FcPatternDestroy(match);
        FcPatternDestroy(pattern);
        if (!found.empty()) break;
    }
    FcConfigDestroy(config);
    return found;
}

Font& font() {
    static Font f;
    if (f.tried) return f;
    f.tried = true;
    const std::string file = findFontFile();
    if (file.empty() || FT_Init_FreeType(&f.library) != 0 ||
        FT_New_Face(f.library, file.c_str(), 0, &f.face) != 0 ||
        FT_Set_Pixel_Sizes(f.face, 0, kPixelSize) != 0) {
        std::fprintf(stderr, "warning: no Japanese-capable font found; texts are not drawn\n");
        f.face = nullptr;
    }
    return f;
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

// One code point's glyph as texts use it, loaded from FreeType once: the
// advance of its plain load (which sizes a text), and the pen advance,
// offsets and pixels of its monochrome rendering. A load that failed is
// remembered as such, so a text comes out as if each glyph were loaded anew.
struct Glyph {
    bool sized = false; // the plain load succeeded
    int sizeAdvance = 0;
    bool rendered = false; // the monochrome rendering succeeded
    bool mono = false;     // and gave a one-bit bitmap
    int penAdvance = 0;
    int left = 0, top = 0, width = 0, rows = 0;
    std::vector<uint8_t> bits; // rows x width, 1 where drawn
};

Glyph loadGlyph(FT_Face face, uint32_t codePoint) {
    Glyph glyph;
    if (FT_Load_Char(face, codePoint, FT_LOAD_DEFAULT) == 0) {
        glyph.sized = true;
        glyph.sizeAdvance = int(face->glyph->advance.x >> 6);
    }
    if (FT_Load_Char(face, codePoint, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) return glyph;
    const FT_GlyphSlot g = face->glyph;
    glyph.rendered = true;
    glyph.penAdvance = int(g->advance.x >> 6);
    glyph.mono = g->bitmap.pixel_mode == FT_PIXEL_MODE_MONO;
    if (!glyph.mono) return glyph;
    glyph.left = g->bitmap_left;
    glyph.top = g->bitmap_top;
    glyph.width = int(g->bitmap.width);
    glyph.rows = int(g->bitmap.rows);
    glyph.bits.assign(size_t(glyph.width) * glyph.rows, 0);
    for (int row = 0; row < glyph.rows; ++row) {
        const unsigned char* line = g->bitmap.buffer + row * g->bitmap.pitch;
        for (int col = 0; col < glyph.width; ++col)
            glyph.bits[size_t(row) * glyph.width + col] = (line[col >> 3] & (0x80 >> (col & 7))) ? 1 : 0;
    }
    return glyph;
}

// The glyph of a code point, loaded the first time it is asked for.
const Glyph& glyphFor(FT_Face face, uint32_t codePoint) {
    static std::unordered_map<uint32_t, Glyph> glyphs;
    auto found = glyphs.find(codePoint);
    if (found == glyphs.end()) found = glyphs.emplace(codePoint, loadGlyph(face, codePoint)).first;
    return found->second;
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
    FT_Face face = font().face;
    if (!face) return mask;
    const int ascender = int(face->size->metrics.ascender >> 6);
    // First pass: the width; second pass: the pixels.
    int width = 0;
    for (size_t i = 0; i < utf8.size();) {
        const Glyph& glyph = glyphFor(face, nextCodePoint(utf8, i));
        if (glyph.sized) width += glyph.sizeAdvance;
    }
    mask.width = width;
    mask.height = kPixelSize;
    mask.bits.assign(size_t(width) * kPixelSize, 0);
    int pen = 0;
    for (size_t i = 0; i < utf8.size();) {
        const Glyph& glyph = glyphFor(face, nextCodePoint(utf8, i));
        if (!glyph.rendered) continue;
        if (glyph.mono) stampGlyph(mask, glyph, pen + glyph.left, ascender - glyph.top);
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
