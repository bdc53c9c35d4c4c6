// Decoding .bmp pictures into 0x00RRGGBB pixels, the same bytes the same way
// on every machine. It takes what SDL's loader took before it, and gives the
// same pixels (tests/test_bmp_reader_sdl.cpp compares the two): 1, 2, 4 and
// 8-bit palettes (uncompressed, RLE8 and RLE4), 12, 15 and 16-bit words
// (4-4-4, 5-5-5, 5-6-5 and their bit-field orders), 24-bit and 32-bit,
// bottom-up and top-down, the OS/2 header too. The runtime's picture loading (video.cpp)
// reads a file through bmpBytesToRead and decodeBmp; the fuzz target and the
// tests call decodeBmp on bytes.
//
// Damaged and absurd files are refused from their headers before anything is
// allocated, by two bounds:
// - the pixels the file declares are no more than the caller's budget;
// - the file is long enough to hold them. Uncompressed rows are counted
//   exactly: every row but the last padded to 4 bytes, the last one at least
//   its pixels. RLE8 and RLE4 pictures are counted by their two-byte codes:
//   a run gives at most 255 pixels and an end-of-line at most a row, so a
//   file of n data bytes holds at most n / 2 * max(width, 255) pixels;
//   pictures that reach their size only by jumping over pixels (delta and
//   end-of-bitmap codes) are refused, no encoder writes a real picture so.
// What is read is bounded by the declared pixels too: headers and palette
// within the first 64 KiB, the rows (an RLE picture's codes: two bytes a
// pixel, the most an encoder writes, four a row and 1 KiB more); a file
// whose picture lies beyond is refused, anything after it is never read.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct BmpPicture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels; // 0x00RRGGBB, rows top to bottom
};

// The bytes at the start of a file that its headers (and bit masks) take.
constexpr std::size_t kBmpHeadBytes = 70;

// How many bytes from the start of a file of `fileSize` bytes the decoder
// can use, judged from the file's first bytes `head` (kBmpHeadBytes of them,
// fewer when the file is shorter); 0 when the headers refuse the file: not a
// BMP, an absurd size, more pixels than `maxPixels` or than the file can
// hold. Bytes after that count are never read (they can only be junk after
// the picture's end); the count is bounded by the declared pixels, so a
// caller may allocate it.
std::size_t bmpBytesToRead(const uint8_t* head, std::size_t headSize, int64_t fileSize, int64_t maxPixels);

// Decodes a file of `fileSize` bytes from its first `size` bytes (the whole
// file, or at least bmpBytesToRead of them). False, with `picture`
// untouched, when the headers refuse it or the pixels are damaged (data cut
// short, a colour outside the palette, a pixel format no encoder writes).
bool decodeBmp(const uint8_t* bytes, std::size_t size, int64_t fileSize, int64_t maxPixels,
               BmpPicture& picture);
