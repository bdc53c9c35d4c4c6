// The one font the programs draw in: the glyph file of the data set
// (font/glyphs.dat, formats/glyph_file.h), a Japanese-capable 16-pixel font
// rasterised without smoothing at build time, so text pixels are crisp,
// colour keys stay exact and every machine draws the same pixels. It is read
// once, at the first text; a missing or damaged file gives one warning and
// no texts. Rendered texts are cached by their Shift-JIS bytes, so a text
// drawn again costs no decoding, rendering or allocation; a new text (a
// number that changed) is put together from the file's glyphs. Used by
// drawText.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A rendered string: one byte per pixel, 1 where the text is drawn.
struct TextMask {
    int width = 0, height = 0;
    std::vector<uint8_t> bits;
};

// A text as drawText needs it: its UTF-8 form (for the trace) and its mask
// (empty when no font could be found).
struct RenderedText {
    std::string cp932;
    std::string utf8;
    TextMask mask;
};

// The rendered form of a zero-terminated Shift-JIS string. The reference
// stays valid until the next call.
const RenderedText& renderText(const char* cp932);
