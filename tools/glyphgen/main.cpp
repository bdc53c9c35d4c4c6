// glyphgen: rasterises the programs' glyphs once, at build time, into the
// glyph file of the data set (formats/glyph_file.h), so that the programs
// need no font library and draw every text the same way on every machine.
// The font is the one fontconfig finds for Unifont-JP, Unifont or any
// Japanese-capable family (bootstrap installs Debian's fonts-unifont), drawn
// at 16 pixels without smoothing. The glyphs are ASCII's printable
// characters, the replacement character and the characters listed in
// characters.txt (every character of the programs' text tables; the
// glyph_coverage test checks that the list stays complete).
// The build's `data` and `shipped_data` targets run it.
//
// usage: glyphgen CHARACTERS.txt LICENCE.txt OUT_DIR
//   writes OUT_DIR/font/glyphs.dat and OUT_DIR/font/glyphs-licence.txt (which
//   font was used, then LICENCE.txt when it is Unifont)
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "formats/glyph_file.h"

namespace {

constexpr int kPixelSize = 16;

struct FoundFont {
    std::string file, family;
};

// Asks fontconfig for each pattern in turn; the first file found wins.
FoundFont findFont() {
    const char* patterns[] = {"Unifont\\-JP", "Unifont", ":lang=ja"};
    FoundFont found;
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
                found = {reinterpret_cast<const char*>(file), fam};
        }
        if (match) FcPatternDestroy(match);
        FcPatternDestroy(pattern);
        if (!found.file.empty()) break;
    }
    FcConfigDestroy(config);
    return found;
}

// The glyph as FreeType loads it: the advance of its plain load (which
// sizes a text), and the pen advance, offsets and pixels of its monochrome
// rendering. `index` loads by glyph index instead (the fallback: index 0).
Glyph loadGlyph(FT_Face face, uint32_t codePoint, bool byIndex = false) {
    auto load = [&](FT_Int32 flags) {
        return byIndex ? FT_Load_Glyph(face, 0, flags) : FT_Load_Char(face, codePoint, flags);
    };
    Glyph glyph;
    glyph.codePoint = byIndex ? 0 : codePoint;
    if (load(FT_LOAD_DEFAULT) == 0) {
        glyph.sized = true;
        glyph.sizeAdvance = int(face->glyph->advance.x >> 6);
    }
    if (load(FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) return glyph;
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

// The code points of a UTF-8 text (white space between them is skipped).
std::set<uint32_t> codePointsOf(const std::string& text) {
    std::set<uint32_t> points;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = text[i++];
        uint32_t cp = c;
        if (c >= 0x80) {
            const int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
            cp = c & (0x3F >> extra);
            for (int k = 0; k < extra && i < text.size(); ++k) cp = (cp << 6) | (text[i++] & 0x3F);
        }
        if (cp > 0x20) points.insert(cp);
    }
    return points;
}

bool fits(const Glyph& g) {
    return g.width <= kMaxGlyphSide && g.rows <= kMaxGlyphSide && g.sizeAdvance >= 0 && g.penAdvance >= 0 &&
           g.sizeAdvance <= kMaxGlyphOffset && g.penAdvance <= kMaxGlyphOffset &&
           g.left >= -kMaxGlyphOffset && g.left <= kMaxGlyphOffset && g.top >= -kMaxGlyphOffset &&
           g.top <= kMaxGlyphOffset;
}

bool readText(const char* path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

bool writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    return bool(out);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: glyphgen CHARACTERS.txt LICENCE.txt OUT_DIR\n");
        return 2;
    }
    std::string characters, licence;
    if (!readText(argv[1], characters) || !readText(argv[2], licence)) {
        std::fprintf(stderr, "glyphgen: cannot read %s or %s\n", argv[1], argv[2]);
        return 1;
    }
    const FoundFont font = findFont();
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (font.file.empty() || FT_Init_FreeType(&library) != 0 ||
        FT_New_Face(library, font.file.c_str(), 0, &face) != 0 ||
        FT_Set_Pixel_Sizes(face, 0, kPixelSize) != 0) {
        std::fprintf(stderr, "glyphgen: no Japanese-capable font found (install fonts-unifont)\n");
        return 1;
    }
    std::set<uint32_t> points = codePointsOf(characters);
    for (uint32_t c = 0x20; c < 0x7F; ++c) points.insert(c);
    points.insert(0xFFFD); // what a byte sequence that is no character becomes

    GlyphSet set;
    set.pixelSize = kPixelSize;
    set.ascender = int(face->size->metrics.ascender >> 6);
    set.fallback = loadGlyph(face, 0, true);
    for (uint32_t c : points) set.glyphs.push_back(loadGlyph(face, c));
    bool ok = fits(set.fallback);
    for (const Glyph& g : set.glyphs) ok = ok && fits(g);
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    if (!ok) {
        std::fprintf(stderr, "glyphgen: %s has glyphs too large for the glyph file\n", font.file.c_str());
        return 1;
    }

    const std::filesystem::path folder = std::filesystem::path(argv[3]) / "font";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::vector<uint8_t> bytes = encodeGlyphFile(set);
    std::string note = "font/glyphs.dat: " + std::to_string(set.glyphs.size()) + " glyphs of " + font.family +
                       " (" + std::filesystem::path(font.file).filename().string() + ") at " +
                       std::to_string(kPixelSize) + " pixels, rasterised by tools/glyphgen.\n\n";
    if (font.family.find("Unifont") != std::string::npos)
        note += licence;
    else
        note += "The font's licence is the one of the package that installed " + font.file + ".\n";
    if (!writeFile(folder / "glyphs.dat", std::string(bytes.begin(), bytes.end())) ||
        !writeFile(folder / "glyphs-licence.txt", note)) {
        std::fprintf(stderr, "glyphgen: cannot write into %s\n", folder.string().c_str());
        return 1;
    }
    return 0;
}
