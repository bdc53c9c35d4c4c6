// Small files for tests: a minimal complete data set that both programs can
// start on, and writers for the single pictures and sounds it is made of.
// Tests call these to fill a temporary folder (TempDir, DataFolderTest)
// before running a program.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tiny_figure.h"

// Creates the folders leading to `path` (not the file itself).
void makeParentDirs(const std::string& path);

// An uncompressed 24-bit BMP; `rgb` holds width*height pixels 0x00RRGGBB,
// rows top to bottom.
void writeBmp24(const std::string& path, int width, int height, const std::vector<uint32_t>& rgb);
// An RLE-compressed BMP (`bits` 8: RLE8, 4: RLE4) with a 40-byte info
// header, a palette whose entry i is grey 0x00iiiiii, then `codes` as the
// pixel data; rows bottom-up as the codes draw them.
std::vector<unsigned char> rleBmpBytes(int width, int height, int bits,
                                       const std::vector<unsigned char>& codes);
// The same, every pixel one colour.
void writeSolidBmp24(const std::string& path, int width, int height, uint32_t rgb);

// The byte image of a 16-bit PCM wave file: "RIFF", a 16-byte "fmt " chunk,
// then "data". `samples` is interleaved when channels is 2.
std::vector<unsigned char> wavBytes16(const std::vector<int16_t>& samples, uint32_t sampleRate = 22050,
                                      uint16_t channels = 1);
void writeWav16(const std::string& path, const std::vector<int16_t>& samples, uint32_t sampleRate = 22050,
                uint16_t channels = 1);
// A wave file of any declared format (tag 1 integer PCM, 3 float, ...):
// a 16-byte "fmt " chunk as given (or the 40-byte extensible one naming the
// tag), then `dataBytes` bytes of `fill` as the samples. For files that lie
// outside what a sound effect can be, and for the extensible kind.
std::vector<unsigned char> wavBytesOf(uint16_t formatTag, uint16_t channels, uint32_t sampleRate,
                                      uint16_t bitsPerSample, uint32_t dataBytes, unsigned char fill = 0,
                                      bool extensible = false);

void writeBytes(const std::string& path, const std::vector<unsigned char>& bytes);
std::vector<unsigned char> readBytes(const std::string& path);

// Writes into `dir`: the sprites lion.bmp, lion_h.bmp, lion_h-.bmp,
// bloods2.bmp; the grounds gnd\biru.bmp, gnd\n_nest.bmp, gnd\sakamiti.bmp
// (each a different solid colour); body\ene0..7.bmp (kTinyFigure drawn on a
// kTinySheetWidth x kTinySheetHeight sheet) and the eight enemy files
// body\QMXD_ene N.dat (kTinyFigure, linked as the editor saves it);
// wave2\Kill.wav and wave2\himei1..8.wav (short 16-bit PCM sounds);
// font\glyphs.dat, the build's glyph file (copyGlyphFile).
void writeTinyDataSet(const std::string& dir);
// Copies the glyph file the build made into `dir`/font/glyphs.dat, where the
// programs find the glyphs of their texts.
void copyGlyphFile(const std::string& dir);

// The colours of the three grounds, for tests that tell them apart.
constexpr uint32_t kTinyGroundBiru = 0x406080;
constexpr uint32_t kTinyGroundNest = 0x208040;
constexpr uint32_t kTinyGroundSakamiti = 0x806020;
