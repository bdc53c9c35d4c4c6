#include "formats/bmp_reader.h"

#include <algorithm>
#include <cstdlib>

#include "formats/le_bytes.h"

namespace {

constexpr int64_t kMaxSide = 8192;
// Headers, bit masks and palette lie in this many bytes of any real file.
constexpr int64_t kMaxHeadArea = 65536;
constexpr uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3;
constexpr uint32_t kOs2InfoHeader = 12;
// The most bytes an RLE picture's codes take a pixel: a run of one pixel.
constexpr int64_t kRleBytesPerPixel = 2;

// What the headers say.
struct Layout {
    uint32_t pixelOffset = 0; // where the pixel data starts
    uint32_t infoSize = 0;    // the info header's own size
    int64_t width = 0, height = 0;
    bool topDown = false;
    uint32_t bits = 0;
    uint32_t compression = kRgb;
    uint32_t colorsUsed = 0;
    uint32_t masks[4] = {0, 0, 0, 0}; // red, green, blue, alpha
};

// The headers; false when they are cut short or of no known kind.
bool readLayout(const uint8_t* b, std::size_t size, Layout& layout) {
    if (size < 18 || b[0] != 'B' || b[1] != 'M') return false;
    layout.pixelOffset = readLe32(b + 10);
    layout.infoSize = readLe32(b + 14);
    if (layout.infoSize == kOs2InfoHeader) { // the old OS/2 header: 16-bit sizes, always bottom-up
        if (size < 26) return false;
        layout.width = readLe16(b + 18);
        layout.height = readLe16(b + 20);
        layout.bits = readLe16(b + 24);
        return true;
    }
    if (layout.infoSize < 40 || size < 54) return false;
    layout.width = int32_t(readLe32(b + 18));
    const int64_t height = int32_t(readLe32(b + 22));
    layout.topDown = height < 0;
    layout.height = std::llabs(height);
    layout.bits = readLe16(b + 28);
    layout.compression = readLe32(b + 30);
    layout.colorsUsed = readLe32(b + 46);
    if (layout.infoSize == 64) return true; // OS/2 2.x: no masks
    // Bit fields follow the 40 bytes (in the header from version 2 on, or
    // just after it); later headers carry masks that are read and ignored.
    const bool bitFields = layout.compression == kBitFields;
    if (bitFields || layout.infoSize >= 52) {
        if (size < 66) return false;
        if (bitFields)
            for (int i = 0; i < 3; ++i) layout.masks[i] = readLe32(b + 54 + 4 * i);
    }
    if (layout.infoSize >= 56) {
        if (size < 70) return false;
        if (bitFields) layout.masks[3] = readLe32(b + 66);
    }
    return true;
}

bool isRle(const Layout& layout) { return layout.compression == kRle8 || layout.compression == kRle4; }

// Bytes of one stored row of pixels.
int64_t storedRowBytes(const Layout& layout) { return (layout.width * layout.bits + 31) / 32 * 4; }

// The fewest data bytes that can hold the declared pixels.
bool fitsInFile(const Layout& layout, int64_t fileSize) {
    if (layout.bits == 0 || fileSize < 0 || layout.pixelOffset > fileSize) return false;
    const int64_t data = fileSize - layout.pixelOffset;
    if (isRle(layout)) {
        const int64_t pixelsPerCode = std::max<int64_t>(layout.width, 255);
        return layout.width * layout.height <= data / 2 * pixelsPerCode;
    }
    const int64_t rowBits = layout.width * layout.bits;
    return storedRowBytes(layout) * (layout.height - 1) + (rowBits + 7) / 8 <= data;
}

bool isIndexed(const Layout& layout) { return layout.bits <= 8; }

// Where the palette starts, and the most entries it may have.
int64_t paletteStart(const Layout& layout) { return 14 + int64_t(layout.infoSize); }
int64_t paletteEntryBytes(const Layout& layout) { return layout.infoSize == kOs2InfoHeader ? 3 : 4; }

// The bytes the decoder may read: the palette and the rows (an RLE picture:
// two bytes a pixel and an end-of-line a row, the most any encoder writes).
int64_t bytesUsed(const Layout& layout) {
    // Rows of 8 bits and more are read whole, padded to 4 bytes.
    const int64_t readRow = (layout.width * ((layout.bits + 7) / 8) + 3) / 4 * 4;
    int64_t data = std::max(storedRowBytes(layout), readRow) * layout.height;
    if (isRle(layout)) data = kRleBytesPerPixel * layout.width * layout.height + 4 * layout.height + 1024;
    int64_t used = int64_t(layout.pixelOffset) + data;
    if (isIndexed(layout)) used = std::max(used, paletteStart(layout) + 256 * paletteEntryBytes(layout));
    return used;
}

int64_t plausibleBytes(const Layout& layout, int64_t fileSize, int64_t maxPixels) {
    if (layout.width <= 0 || layout.width > kMaxSide || layout.height == 0 || layout.height > kMaxSide)
        return 0;
    if (layout.width * layout.height > maxPixels || !fitsInFile(layout, fileSize)) return 0;
    if (layout.pixelOffset > kMaxHeadArea) return 0;
    if (isIndexed(layout) && paletteStart(layout) + 256 * paletteEntryBytes(layout) > kMaxHeadArea) return 0;
    return std::min(fileSize, bytesUsed(layout));
}

// The bytes of the file, read as a stream; reading past the end fails.
struct Reader {
    const uint8_t* bytes;
    std::size_t size;
    std::size_t at;
    bool read(uint8_t& byte) {
        if (at >= size) return false;
        byte = bytes[at++];
        return true;
    }
};

// How the decoded bytes become colours: palette indices, or bit fields of
// a little-endian word.
struct PixelFormat {
    int bytesPerPixel = 1;
    bool indexed = false;
    bool rgb565 = false; // green widened in two halves (see green565)
    uint32_t masks[3] = {0, 0, 0};
};

struct MaskSet {
    uint32_t r, g, b, a;
    int bytesPerPixel;
};

// The word layouts pictures of 15 to 32 bits may declare (red, green, blue,
// alpha): 5-5-5 and 5-6-5 in both orders, 4-4-4-4 and 1-5-5-5 with alpha at
// either end, 8-8-8(-8) in four orders and 10-10-10-2.
constexpr MaskSet k16BitLayouts[] = {
    {0x7C00, 0x03E0, 0x001F, 0, 2},      {0x001F, 0x03E0, 0x7C00, 0, 2},
    {0x0F00, 0x00F0, 0x000F, 0xF000, 2}, {0xF000, 0x0F00, 0x00F0, 0x000F, 2},
    {0x000F, 0x00F0, 0x0F00, 0xF000, 2}, {0x00F0, 0x0F00, 0xF000, 0x000F, 2},
    {0x7C00, 0x03E0, 0x001F, 0x8000, 2}, {0xF800, 0x07C0, 0x003E, 0x0001, 2},
    {0x001F, 0x03E0, 0x7C00, 0x8000, 2}, {0x003E, 0x07C0, 0xF800, 0x0001, 2},
    {0xF800, 0x07E0, 0x001F, 0, 2},      {0x001F, 0x07E0, 0xF800, 0, 2},
};
constexpr MaskSet k32BitLayouts[] = {
    {0x00FF0000, 0x0000FF00, 0x000000FF, 0, 4},          {0x000000FF, 0x0000FF00, 0x00FF0000, 0, 4},
    {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000, 4}, {0xFF000000, 0x00FF0000, 0x0000FF00, 0x000000FF, 4},
    {0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000, 4}, {0x0000FF00, 0x00FF0000, 0xFF000000, 0x000000FF, 4},
    {0xFF000000, 0x00FF0000, 0x0000FF00, 0, 4},          {0x0000FF00, 0x00FF0000, 0xFF000000, 0, 4},
    {0x3FF00000, 0x000FFC00, 0x000003FF, 0xC0000000, 4},
};

template <std::size_t N>
bool findLayout(const MaskSet (&layouts)[N], const uint32_t m[4], MaskSet& found) {
    for (const MaskSet& layout : layouts)
        if (layout.r == m[0] && layout.g == m[1] && layout.b == m[2] && layout.a == m[3]) {
            found = layout;
            return true;
        }
    return false;
}

bool setFormat(const MaskSet& layout, PixelFormat& format) {
    format.bytesPerPixel = layout.bytesPerPixel;
    format.masks[0] = layout.r;
    format.masks[1] = layout.g;
    format.masks[2] = layout.b;
    format.rgb565 = layout.r == 0xF800 && layout.g == 0x07E0 && layout.b == 0x001F;
    return true;
}

// The format of the pixels: the depth's defaults for BI_RGB (5-5-5 for 16
// bits, blue-green-red bytes, alpha in the top byte of 32 bits), the masks
// of bit fields, and for compressed pictures the depth's own word. Fewer
// than 8 bits are palette indices widened to a byte.
bool choosePixelFormat(const Layout& layout, PixelFormat& format) {
    uint32_t m[4] = {layout.masks[0], layout.masks[1], layout.masks[2], layout.masks[3]};
    if (layout.bits < 8 && layout.bits != 1 && layout.bits != 2 && layout.bits != 4) return false;
    const int depth = layout.bits < 8 ? 8 : int(layout.bits);
    if (layout.compression == kRgb) {
        const uint32_t rgb555[4] = {0x7C00, 0x03E0, 0x001F, 0},
                       argb[4] = {0xFF0000, 0xFF00, 0xFF, 0xFF000000};
        const uint32_t none[4] = {0, 0, 0, 0};
        const uint32_t* defaults = depth == 15 || depth == 16   ? rgb555
                                   : depth == 24 || depth == 32 ? argb
                                                                : none;
        std::copy(defaults, defaults + 4, m);
    }
    MaskSet found{};
    switch (depth) {
    case 8:
        if (m[0] == 0) {
            format.indexed = true;
            return true;
        }
        if (m[0] != 0xE0 || m[1] != 0x1C || m[2] != 0x03 || m[3] != 0) return false;
        return setFormat({0xE0, 0x1C, 0x03, 0, 1}, format);
    case 12:
        if (m[0] != 0 && (m[0] != 0x0F00 || m[1] != 0x00F0 || m[2] != 0x000F || m[3] != 0)) return false;
        return setFormat({0x0F00, 0x00F0, 0x000F, 0, 2}, format);
    case 15:
    case 16:
        if (m[0] == 0)
            return setFormat(
                depth == 15 ? MaskSet{0x7C00, 0x03E0, 0x001F, 0, 2} : MaskSet{0xF800, 0x07E0, 0x001F, 0, 2},
                format);
        return findLayout(k16BitLayouts, m, found) && setFormat(found, format);
    case 24:
        if (m[0] == 0 || m[0] == 0xFF0000) return setFormat({0xFF0000, 0x00FF00, 0x0000FF, 0, 3}, format);
        if (m[0] == 0xFF) return setFormat({0x0000FF, 0x00FF00, 0xFF0000, 0, 3}, format);
        return false;
    case 32:
        if (m[0] == 0) return setFormat({0xFF0000, 0x00FF00, 0x0000FF, 0, 4}, format);
        return findLayout(k32BitLayouts, m, found) && setFormat(found, format);
    default: return false;
    }
}

// A field of `mask` in `word` as 8 bits: value * 255 / most, rounded
// down; a field wider than 8 bits keeps its top 8.
uint32_t channel(uint32_t word, uint32_t mask) {
    int shift = 0;
    while (!((mask >> shift) & 1)) ++shift;
    const uint32_t most = mask >> shift;
    const uint32_t value = (word & mask) >> shift;
    if (most > 0xFF) {
        int extra = 0;
        while ((most >> extra) > 0xFF) ++extra;
        return value >> extra;
    }
    return value * 255 / most;
}

// 5-6-5 green as SDL's converter widened it, each half of its bits on
// its own: the top three and the low three.
uint32_t green565(uint32_t word) {
    const uint32_t high = (word >> 8) & 0x07, low = (word >> 5) & 0x07;
    return high * 8 * 255 / 63 + low * 255 / 63;
}

// The pixels as stored in memory before conversion: rows of `pitch` bytes,
// top row first, as the picture's own format.
struct Raster {
    int64_t pitch = 0;
    std::vector<uint8_t> bytes;
};

// The palette: entries after the info header, blue-green-red(-reserved);
// entries the file does not hold stay white.
std::vector<uint32_t> readPalette(const Layout& layout, const uint8_t* bytes, std::size_t size) {
    uint32_t count = layout.colorsUsed;
    if (count == 0 || count > 256) count = 256;
    std::vector<uint32_t> palette(count, 0xFFFFFF);
    const int64_t entry = paletteEntryBytes(layout);
    for (uint32_t i = 0; i < count; ++i) {
        const int64_t at = paletteStart(layout) + entry * i;
        uint32_t colour = 0xFFFFFF;
        for (int c = 0; c < 3; ++c)
            if (at + c < int64_t(size))
                colour = (colour & ~(0xFFu << (8 * c))) | uint32_t(bytes[at + c]) << (8 * c);
        palette[i] = colour;
    }
    return palette;
}

// Run-length coded rows, bottom row first, one index a byte. A run that
// goes past a row's end goes on into the row below in memory, as pixels
// beyond the picture are dropped.
bool readRle(Reader& in, bool rle8, Raster& raster, int64_t height) {
    const int64_t end = raster.pitch * height;
    int64_t row = end - raster.pitch, column = 0;
    auto put = [&](uint8_t value) {
        const int64_t at = row + column++;
        if (at >= 0 && at < end) raster.bytes[std::size_t(at)] = value;
    };
    for (;;) {
        uint8_t count = 0, value = 0;
        if (!in.read(count)) return false;
        if (count) { // a run of one index, or of two alternating nibbles
            if (!in.read(value)) return false;
            for (int i = 0; i < count; ++i) put(rle8 ? value : (i & 1) ? value & 0x0F : value >> 4);
            continue;
        }
        if (!in.read(count)) return false;
        if (count == 0) { // end of line
            column = 0;
            row -= raster.pitch;
        } else if (count == 1) { // end of picture
            return true;
        } else if (count == 2) { // a jump right and up
            uint8_t dx, dy;
            if (!in.read(dx) || !in.read(dy)) return false;
            column += dx;
            row -= int64_t(dy) * raster.pitch;
        } else { // `count` indices as they are, padded to an even length
            const int stored = rle8 ? count : (count + 1) / 2;
            for (int i = 0; i < count; ++i) {
                if (rle8 || (i & 1) == 0) {
                    if (!in.read(value)) return false;
                }
                put(rle8 ? value : (i & 1) ? value & 0x0F : value >> 4);
            }
            uint8_t pad;
            if ((stored & 1) && !in.read(pad)) return false;
        }
    }
}

// Uncompressed rows in the file's order; 1 and 4-bit indices are widened
// to a byte each. An index outside a short palette damages the picture.
bool readRows(Reader& in, const Layout& layout, const PixelFormat& format, std::size_t colours,
              Raster& raster) {
    const int64_t width = layout.width;
    const bool packed = layout.bits < 8;
    const int64_t rowBytes = packed ? (width * layout.bits + 7) / 8 : raster.pitch;
    const int64_t pad = packed ? (4 - rowBytes % 4) % 4 : 0;
    for (int64_t i = 0; i < layout.height; ++i) {
        const int64_t y = layout.topDown ? i : layout.height - 1 - i;
        uint8_t* row = &raster.bytes[std::size_t(y * raster.pitch)];
        if (packed) {
            const int perByte = 8 / int(layout.bits);
            uint8_t byte = 0;
            for (int64_t x = 0; x < width; ++x) {
                if (x % perByte == 0 && !in.read(byte)) return false;
                row[x] = uint8_t(byte >> (8 - layout.bits));
                byte = uint8_t(byte << layout.bits);
                if (row[x] >= colours) return false;
            }
            in.at = std::min(in.size, in.at + std::size_t(pad)); // padding may be missing at the end
            continue;
        }
        if (in.size - std::min(in.at, in.size) < std::size_t(rowBytes)) return false;
        std::copy(in.bytes + in.at, in.bytes + in.at + rowBytes, row);
        in.at += std::size_t(rowBytes);
        if (format.indexed && colours < 256)
            for (int64_t x = 0; x < width; ++x)
                if (row[x] >= colours) return false;
    }
    return true;
}

void convert(const Raster& raster, const PixelFormat& format, const std::vector<uint32_t>& palette,
             BmpPicture& picture) {
    const std::size_t width = std::size_t(picture.width);
    picture.pixels.resize(width * std::size_t(picture.height));
    for (std::size_t y = 0; y < std::size_t(picture.height); ++y) {
        const uint8_t* row = &raster.bytes[y * std::size_t(raster.pitch)];
        uint32_t* out = &picture.pixels[y * width];
        for (std::size_t x = 0; x < width; ++x) {
            if (format.indexed) {
                out[x] = row[x] < palette.size() ? palette[row[x]] : 0;
                continue;
            }
            const uint8_t* p = row + x * std::size_t(format.bytesPerPixel);
            uint32_t word = 0;
            for (int k = 0; k < format.bytesPerPixel; ++k) word |= uint32_t(p[k]) << (8 * k);
            const uint32_t green = format.rgb565 ? green565(word) : channel(word, format.masks[1]);
            out[x] = channel(word, format.masks[0]) << 16 | green << 8 | channel(word, format.masks[2]);
        }
    }
}

} // namespace

std::size_t bmpBytesToRead(const uint8_t* head, std::size_t headSize, int64_t fileSize, int64_t maxPixels) {
    Layout layout;
    if (!readLayout(head, headSize, layout)) return 0;
    return std::size_t(plausibleBytes(layout, fileSize, maxPixels));
}

bool decodeBmp(const uint8_t* bytes, std::size_t size, int64_t fileSize, int64_t maxPixels,
               BmpPicture& picture) {
    Layout layout;
    if (!readLayout(bytes, size, layout)) return false;
    const int64_t usable = plausibleBytes(layout, fileSize, maxPixels);
    if (usable == 0) return false;
    size = std::min(size, std::size_t(usable));
    PixelFormat format;
    if (!choosePixelFormat(layout, format)) return false;
    std::vector<uint32_t> palette;
    if (format.indexed) palette = readPalette(layout, bytes, size);
    // Indices widened from 1, 2 or 4 bits must lie in the palette (or, in a
    // picture of colour fields, below the colours the header counts).
    const std::size_t colours = format.indexed ? palette.size() : layout.colorsUsed;

    Raster raster;
    raster.pitch = (layout.width * format.bytesPerPixel + 3) / 4 * 4;
    raster.bytes.assign(std::size_t(raster.pitch * layout.height), 0);
    Reader in{bytes, size, layout.pixelOffset};
    const bool read = isRle(layout) ? readRle(in, layout.compression == kRle8, raster, layout.height)
                                    : readRows(in, layout, format, colours, raster);
    if (!read) return false;
    BmpPicture decoded;
    decoded.width = int(layout.width);
    decoded.height = int(layout.height);
    convert(raster, format, palette, decoded);
    picture = std::move(decoded);
    return true;
}
