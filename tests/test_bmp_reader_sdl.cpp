// The project's BMP decoder against SDL's loader, which decoded the programs'
// pictures before it: over the data set and tens of thousands of generated
// files (every depth, compression, header kind and row order, files cut
// short, palettes short and long, run-length codes at random), both accept
// the same files and give the same pixels. Runs where SDL is built.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "data_fixture.h"
#include "formats/bmp_reader.h"
#include "formats/le_bytes.h"

namespace {

using Bytes = std::vector<uint8_t>;

// 8192 × 8192 = 67,108,864 pixels. This is the budget for checks that no screen limits, and it is
// far above the 19 × 9 pictures the generator makes.
constexpr int64_t kAnySize = int64_t(8192) * 8192;

// The picture as SDL gave it: its loader on the bytes, converted to RGB888,
// after the header bounds that guarded it (checked by decodeBmp alike).
bool sdlDecode(const Bytes& bytes, int64_t maxPixels, BmpPicture& picture) {
    // A zero here means the header bounds refuse the file. SDL is then never run, so a file the
    // bounds reject counts as refused by both decoders rather than as a disagreement.
    if (bmpBytesToRead(bytes.data(), bytes.size(), int64_t(bytes.size()), maxPixels) == 0) return false;
    SDL_RWops* file = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    // The 1 hands the RWops to SDL to close, so it is released on success and failure alike and is
    // not closed here.
    SDL_Surface* loaded = SDL_LoadBMP_RW(file, 1);
    if (!loaded) return false;
    // SDL does its own widening of palettes and 15/16-bit channels into 8-bit channels here, so
    // comparing pixels checks our widening against SDL's.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(loaded);
    if (!rgb) return false;
    picture.width = rgb->w;
    picture.height = rgb->h;
    picture.pixels.clear();
    for (int y = 0; y < rgb->h; ++y) {
        // Rows are addressed through the surface's pitch, not w × 4, because SDL may pad rows.
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rgb->pixels) + y * rgb->pitch);
        // Pixels go in row by row from y = 0 with x increasing, so pixel (x, y) lands at index y ×
        // w + x. The mask drops the unused top byte of each RGB888 word.
        for (int x = 0; x < rgb->w; ++x) picture.pixels.push_back(row[x] & 0xFFFFFF);
    }
    SDL_FreeSurface(rgb);
    return true;
}

// Describes a mismatch, empty when both agree.
std::string compare(const Bytes& bytes, int64_t maxPixels = kAnySize) {
    // The result is empty on agreement, "unread" for a tolerated disagreement, or otherwise a
    // short description that the tests print.
    BmpPicture ours, theirs;
    const bool weTake = decodeBmp(bytes.data(), bytes.size(), int64_t(bytes.size()), maxPixels, ours);
    const bool sdlTakes = sdlDecode(bytes, maxPixels, theirs);
    // The two verdicts differ: exactly one decoder took the file.
    if (weTake != sdlTakes) {
        // Codes beyond the most any encoder writes for the picture are not
        // read (formats/bmp_reader.h); SDL read on to the file's end.
        const std::size_t read = bmpBytesToRead(bytes.data(), bytes.size(), int64_t(bytes.size()), maxPixels);
        // "unread" is possible only when SDL takes a file that we refuse while stopping short of
        // its end. The generated-files test allows a limited number of these instead of counting
        // them as failures.
        if (sdlTakes && read < bytes.size()) return "unread";
        return weTake ? "taken, SDL refuses" : "refused, SDL takes";
    }
    // Both refused, which counts as agreement.
    if (!weTake) return "";
    // Sizes are compared before pixels. Only the first differing pixel is reported, as its index
    // and both values in six hex digits, e.g. "pixel 3: FF0000, SDL FE0000".
    if (ours.width != theirs.width || ours.height != theirs.height) return "another size";
    for (std::size_t i = 0; i < ours.pixels.size(); ++i)
        if (ours.pixels[i] != theirs.pixels[i]) {
            char text[96];
            std::snprintf(text, sizeof text, "pixel %zu: %06X, SDL %06X", i, unsigned(ours.pixels[i]),
                          unsigned(theirs.pixels[i]));
            return text;
        }
    return "";
}

// At most the first 160 bytes are dumped, each as two hex digits and a space, so a failure message
// stays short. The 4-byte buffer holds "xx " and its terminator.
std::string hex(const Bytes& bytes) {
    std::string text;
    char byte[4];
    for (std::size_t i = 0; i < std::min<std::size_t>(bytes.size(), 160); ++i) {
        std::snprintf(byte, sizeof byte, "%02x ", bytes[i]);
        text += byte;
    }
    return text;
}

// A random file of one of the kinds BMP files come in.
struct Generator {
    // The fixed seed makes every run produce the same sequence of files, so the file number in a
    // failure message identifies the same bytes next time.
    std::mt19937 random{12345};
    // Returns 0 … n−1; n must be positive.
    int pick(int n) { return int(random() % unsigned(n)); }
    uint8_t byte() { return uint8_t(random()); }

    Bytes make() {
        // Repeated entries make 8, 16, 24 and 32 bits twice as likely as each of the other depths.
        static const int kBits[] = {1, 4, 8, 8, 15, 16, 16, 24, 24, 32, 32, 2, 12, 13};
        // 40 appears three times, so the plain 40-byte header is picked three times in nine. 12 is
        // the core header, with 16-bit sizes and no compression field.
        static const uint32_t kInfoSizes[] = {12, 40, 40, 40, 52, 56, 64, 108, 124};
        const int bits = kBits[pick(sizeof kBits / sizeof *kBits)];
        const uint32_t infoSize = kInfoSizes[pick(sizeof kInfoSizes / sizeof *kInfoSizes)];
        // Widths 1 to 19 give rows whose byte counts are often not multiples of 4, which exercises
        // row padding.
        const int width = 1 + pick(19);
        int height = 1 + pick(9);
        uint32_t compression = 0;
        // c is 0 to 9. A 0 or 1 (one in five) asks for run-length coding: code 2 for 4 bits, 1 for
        // 8 bits, and a random 1 or 2 at any other depth. A 2 or 3 asks for bit fields (3). A 4,
        // one time in four, gives 4. The core header keeps 0 regardless, since it has no field to
        // hold a compression.
        const int c = pick(10);
        if (c == 0 || c == 1) compression = bits == 4 ? 2 : bits == 8 ? 1 : uint32_t(1 + pick(2));
        if (c == 2 || c == 3) compression = 3;
        if (c == 4 && pick(4) == 0) compression = 4;
        if (infoSize == 12) compression = 0;
        // Top-down files exist only with a non-core header, one time in three, and are written as
        // a negative height.
        const bool topDown = infoSize != 12 && pick(3) == 0;

        // The 14-byte file header followed by the info header, all zero so that unset fields read
        // as 0.
        Bytes b(14 + infoSize, 0);
        b[0] = 'B';
        b[1] = 'M';
        writeLe32(&b[14], infoSize);
        // The core header has 16-bit fields, but only their low bytes are written, which is enough
        // since width ≤ 19 and height ≤ 9.
        if (infoSize == 12) {
            b[18] = uint8_t(width);
            b[20] = uint8_t(height);
            b[22] = 1;
            b[24] = uint8_t(bits);
        } else {
            writeLe32(&b[18], uint32_t(width));
            writeLe32(&b[22], uint32_t(topDown ? -height : height));
            b[26] = 1;
            b[28] = uint8_t(bits);
            writeLe32(&b[30], compression);
        }
        uint32_t colours = 0;
        // The colours-used count at offset 46 is 0 (k = 0), a random 1 to 2^bits (k = 1, e.g. 1 to
        // 16 at 4 bits), 300, more than any palette (k = 2), or 2 (k = 3).
        if (bits <= 8 && infoSize != 12) {
            const int k = pick(4);
            colours = k == 0 ? 0 : k == 1 ? uint32_t(1 + pick(1 << std::min(bits, 8))) : k == 2 ? 300 : 2;
            writeLe32(&b[46], colours);
        }
        // Masks: after the 40 bytes, inside the header from version 2 on.
        if (compression == 3 && infoSize != 64) {
            static const uint32_t kMasks[][4] = {
                {0xF800, 0x07E0, 0x001F, 0},
                {0x7C00, 0x03E0, 0x001F, 0},
                {0x7C00, 0x03E0, 0x001F, 0x8000},
                {0x001F, 0x07E0, 0xF800, 0},
                {0x0F00, 0x00F0, 0x000F, 0xF000},
                {0xFF0000, 0xFF00, 0xFF, 0},
                {0xFF0000, 0xFF00, 0xFF, 0xFF000000},
                {0xFF, 0xFF00, 0xFF0000, 0xFF000000},
                {0xFF000000, 0xFF0000, 0xFF00, 0},
                {0xFF00, 0xFF0000, 0xFF000000, 0xFF},
                {0, 0, 0, 0},
                {0x3FF00000, 0xFFC00, 0x3FF, 0xC0000000},
                {0xFF00, 0xFF0000, 0xFF000000, 0},
                {0xE0, 0x1C, 0x03, 0},
            };
            // One row of masks is picked at random.
            const uint32_t* m = kMasks[pick(sizeof kMasks / sizeof *kMasks)];
            // With the 40-byte header the masks go right after it at offset 54, then the file is
            // cut back to 66 bytes (three masks) or kept at 70 (four), at even odds. With a header
            // of 56 bytes or more, offset 54 lies inside the header's own mask fields.
            const std::size_t at = b.size() < 70 ? b.size() : 54;
            if (b.size() < 70) b.resize(70, 0);
            for (int i = 0; i < 4; ++i) writeLe32(&b[at + 4 * i], m[i]);
            if (infoSize == 40) b.resize(54 + 12 + (pick(2) ? 4 : 0));
        }
        // The palette, of the declared or a random number of entries.
        if (bits <= 8) {
            // One time in four the palette has a random 0 to 299 entries, ignoring the header.
            // Otherwise it has the declared count capped at 256, or 2^bits when the count is 0.
            // Entries are 3 bytes after the core header and 4 after the others; e.g. 8 bits
            // declaring 300 gives 256 × 4 = 1024 bytes.
            const int entries =
                pick(4) == 0 ? pick(300) : int(colours ? std::min<uint32_t>(colours, 256) : 1u << bits);
            for (int i = 0; i < entries * (infoSize == 12 ? 3 : 4); ++i) b.push_back(byte());
        }
        // The pixel-data offset at byte 10 points just past the palette. One time in twelve it is
        // pulled back by 0, 4 or 8 bytes, into the palette.
        writeLe32(&b[10], uint32_t(b.size()));
        if (pick(12) == 0) writeLe32(&b[10], uint32_t(b.size() - 4 * pick(3)));

        const bool rle = compression == 1 || compression == 2;
        if (rle) {
            const int codes = 1 + pick(40);
            for (int i = 0; i < codes; ++i) {
                // kind 0 to 4 (half the codes) is a run: a count of 1 to 8, or one time in four 1
                // to 255, then a value byte. kind 5 ends a line. kind 6 is a move of 0 to 4 across
                // and 0 to 2 down. kind 7 to 9 is a literal run of 3 to 14 pixels.
                const int kind = pick(10);
                if (kind < 5) {
                    b.push_back(uint8_t(1 + pick(pick(4) ? 8 : 255)));
                    b.push_back(byte());
                } else if (kind == 5) {
                    b.insert(b.end(), {0, 0});
                } else if (kind == 6) {
                    b.insert(b.end(), {0, 2, uint8_t(pick(5)), uint8_t(pick(3))});
                } else {
                    const int n = 3 + pick(12);
                    b.push_back(0);
                    b.push_back(uint8_t(n));
                    // Literal bytes are one per pixel in RLE8 and two pixels per byte in RLE4,
                    // then padded to an even count. For example, 5 pixels in RLE4 are stored in 3
                    // bytes plus 1 pad byte.
                    const int stored = compression == 1 ? n : (n + 1) / 2;
                    for (int k = 0; k < stored + (stored & 1); ++k) b.push_back(byte());
                }
            }
            // Four files in five end with the end-of-picture code.
            if (pick(5)) b.insert(b.end(), {0, 1});
            // Enough codes to pass the bound on what the file can hold.
            while (pick(3)) b.push_back(byte());
        } else {
            // 15-bit pixels take 2 bytes. Rows are padded to 4 bytes. For example, width 19 at 4
            // bits gives (76 + 31) / 32 × 4 = 12 bytes, and width 19 at 24 bits gives (57 + 3) / 4
            // × 4 = 60.
            const int bytesPerPixel = bits == 15 ? 2 : (bits + 7) / 8;
            const std::size_t stride = bits < 8 ? (std::size_t(width) * bits + 31) / 32 * 4
                                                : (std::size_t(width) * bytesPerPixel + 3) / 4 * 4;
            std::size_t data = stride * std::size_t(height);
            // cut 0 (one in six) removes 1 to stride bytes, never more than there are, so the last
            // row is short. cut 1 appends up to 8 extra bytes.
            const int cut = pick(6);
            if (cut == 0) data -= std::min<std::size_t>(data, std::size_t(1 + pick(int(stride))));
            if (cut == 1) data += std::size_t(pick(9));
            // For half the palette pictures every data byte is 0 or 0x11, not random, which keeps
            // indices low.
            const bool smallIndices = bits <= 8 && pick(2);
            for (std::size_t i = 0; i < data; ++i)
                b.push_back(smallIndices ? uint8_t(pick(2) ? 0 : 0x11) : byte());
        }
        return b;
    }
};

TEST(BmpReaderAgainstSdl, GeneratedFilesDecodeAsSdlDecodedThem) {
    Generator generator;
    int mismatches = 0, taken = 0, unread = 0;
    // Scanning stops after 10 mismatches to keep the failure output bounded.
    for (int i = 0; i < 40000 && mismatches < 10; ++i) {
        const Bytes bytes = generator.make();
        const std::string problem = compare(bytes);
        BmpPicture picture;
        // The file is decoded again only to count the files our decoder accepts, which the first
        // check below needs.
        taken += decodeBmp(bytes.data(), bytes.size(), int64_t(bytes.size()), kAnySize, picture);
        unread += problem == "unread";
        if (problem.empty() || problem == "unread") continue;
        ++mismatches;
        ADD_FAILURE() << "file " << i << ": " << problem << "\n" << hex(bytes);
    }
    // The first check keeps the generator honest: if most files are refused, agreement proves
    // little.
    EXPECT_GT(taken, 4000) << "the generator makes too few good files to compare";
    EXPECT_LT(unread, 400) << "random codes that no encoder writes, past what the decoder reads";
}

// Every 16-bit word, as 5-5-5 (BI_RGB) and 5-6-5 (bit fields): 256 x 256.
TEST(BmpReaderAgainstSdl, EverySixteenBitColourWidensAsSdlWidenedIt) {
    // Each of 65,536 words appears exactly once in a 256 × 256 picture. 5-5-5 uses compression 0.
    // 5-6-5 uses bit fields whose masks sit at offset 54, inside the 56-byte header, which is why
    // the data offset is 14 + 56 = 70.
    for (const bool rgb565 : {false, true}) {
        Bytes b(70, 0);
        b[0] = 'B';
        b[1] = 'M';
        writeLe32(&b[10], 70);
        writeLe32(&b[14], 56);
        writeLe32(&b[18], 256);
        writeLe32(&b[22], 256);
        b[26] = 1;
        b[28] = 16;
        if (rgb565) {
            writeLe32(&b[30], 3);
            writeLe32(&b[54], 0xF800);
            writeLe32(&b[58], 0x07E0);
            writeLe32(&b[62], 0x001F);
        }
        // Each word becomes one pixel, written little-endian.
        for (uint32_t word = 0; word < 65536; ++word) appendLe16(b, word);
        EXPECT_EQ(compare(b), "") << (rgb565 ? "5-6-5" : "5-5-5");
    }
}

TEST(BmpReaderAgainstSdl, FixturesDecodeAsSdlDecodedThem) {
    const Bytes rle8 = rleBmpBytes(5, 2, 8, {2, 7, 0, 3, 9, 11, 13, 0, 0, 0, 5, 200, 0, 1});
    const Bytes rle4 = rleBmpBytes(3, 1, 4, {3, 0x5A, 0, 1});
    const Bytes spill = rleBmpBytes(4, 3, 8, {9, 1, 0, 2, 1, 1, 3, 2, 0, 1});
    for (const Bytes* bytes : {&rle8, &rle4, &spill}) EXPECT_EQ(compare(*bytes), "") << hex(*bytes);
}

TEST(BmpReaderAgainstSdl, TheDataSetDecodesAsSdlDecodedIt) {
    const std::filesystem::path data = QMX_DATA_DIR;
    int files = 0;
    // Every .bmp under the data folder, at any depth of subfolders, is checked.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
        if (entry.path().extension() != ".bmp") continue;
        ++files;
        const Bytes bytes = readBytes(entry.path().string());
        EXPECT_EQ(compare(bytes), "") << entry.path();
        // 640 × 480 = 307,200 pixels. With this budget the shared bounds check can refuse large
        // files, and both sides must still agree.
        EXPECT_EQ(compare(bytes, 640 * 480), "") << entry.path() << " within a screen's budget";
    }
    // Finding more than 10 files guards against a wrong or empty data path passing silently.
    EXPECT_GT(files, 10);
}

} // namespace
