/*
 * Builds test data on disk. writeTinyDataSet fills a folder with every picture, enemy file, sound
 * and the glyph file the programs load, each under its native path. The sheets and the enemy files
 * both take their rectangles from kTinyFigure, so each record points at painted pixels. The lower
 * helpers write byte vectors, creating parent folders first, and read them back. They also build
 * BMP and WAV images in memory, including RLE-compressed BMPs whose headers are laid out by hand.
 */
#include "data_fixture.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "formats/bmp_writer.h"
#include "formats/wav_writer.h"
#include "model/body.h"
#include "model/data_files.h"
#include "model/enemy_file.h"
#include "model/files.h"

namespace fs = std::filesystem;

namespace {

// A figure drawn on a 100 x 130 sheet: head on top, arms beside the torso,
// legs below the hips, feet at the bottom.
void paintSheet(std::vector<uint32_t>& pixels, int enemy) {
    // Pixels start at 0 and record 0 is not painted, so everything outside parts 1 to 11 stays 0.
    pixels.assign(kTinySheetWidth * kTinySheetHeight, 0);
    for (int i = 1; i < 12; ++i) {
        const SheetRect& r = kTinyFigure[i];
        // Part 3 of enemy 2 gets 0x303030 + 0x400000 + 0x0F = 0x70303F. The low byte is at most
        // 0xBF and never carries, so a painted pixel is never 0.
        const uint32_t colour =
            0x101010u * static_cast<uint32_t>(i) + 0x200000u * static_cast<uint32_t>(enemy) + 0x0F;
        for (int y = static_cast<int>(r.srcY); y < static_cast<int>(r.srcY + r.height); ++y)
            for (int x = static_cast<int>(r.srcX); x < static_cast<int>(r.srcX + r.width); ++x)
                pixels[y * kTinySheetWidth + x] = colour;
    }
}

// Record 0 is left zeroed and records 1 to 11 get the figure's rectangles. The body is then linked
// for editing and encoded into kEnemyFileSize bytes.
void writeEnemyFile(const std::string& path) {
    Body body{};
    for (int i = 1; i < 12; ++i) {
        body.parts[i].srcX = kTinyFigure[i].srcX;
        body.parts[i].srcY = kTinyFigure[i].srcY;
        body.parts[i].width = kTinyFigure[i].width;
        body.parts[i].height = kTinyFigure[i].height;
    }
    linkBodyForEdit(body);
    unsigned char bytes[kEnemyFileSize];
    encodeBody(body, bytes);
    writeBytes(path, std::vector<unsigned char>(bytes, bytes + kEnemyFileSize));
}

// A square wave. The first period/2 samples of each period are +amplitude and the rest are
// -amplitude. With period 21, 10 samples are high and 11 are low.
std::vector<int16_t> tone(int length, int period, int16_t amplitude) {
    std::vector<int16_t> samples(length);
    for (int i = 0; i < length; ++i)
        samples[i] = (i % period) < period / 2 ? amplitude : static_cast<int16_t>(-amplitude);
    return samples;
}

} // namespace

void makeParentDirs(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    // A bare file name has an empty parent, so no folder is created for it.
    if (!parent.empty()) fs::create_directories(parent);
}

void writeBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
    makeParentDirs(path);
    // The file is truncated, so writing fewer bytes than before leaves none of the old content.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<unsigned char> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty vector.
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeBmp24(const std::string& path, int width, int height, const std::vector<uint32_t>& rgb) {
    std::vector<uint8_t> bytes;
    bytes.reserve(rgb.size() * 3);
    for (uint32_t p : rgb) {
        // Each 0xRRGGBB value becomes three bytes in R, G, B order.
        bytes.push_back(static_cast<uint8_t>(p >> 16));
        bytes.push_back(static_cast<uint8_t>(p >> 8));
        bytes.push_back(static_cast<uint8_t>(p));
    }
    const std::vector<uint8_t> file = encodeBmp24(width, height, bytes.data());
    writeBytes(path, std::vector<unsigned char>(file.begin(), file.end()));
}

// Lays out a 14-byte file header and a 40-byte info header, then a palette of 2^bits entries, then
// the codes unchanged. For bits 8 that is 256 entries, so the pixel data starts at 54 + 1024 =
// 1078. For bits 4 it starts at 118. Every field is written little-endian.
std::vector<unsigned char> rleBmpBytes(int width, int height, int bits,
                                       const std::vector<unsigned char>& codes) {
    std::vector<unsigned char> b;
    auto put = [&b](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) b.push_back(static_cast<unsigned char>(value >> (8 * i)));
    };
    const uint32_t colours = 1u << bits;
    const uint32_t offset = 54 + 4 * colours;
    b.push_back('B');
    b.push_back('M');
    // The file size is the data offset plus the code bytes.
    put(offset + uint32_t(codes.size()), 4);
    put(0, 4);
    put(offset, 4);
    put(40, 4);
    put(uint32_t(width), 4);
    put(uint32_t(height), 4);
    // Planes is always 1, and the bit count comes from the caller.
    put(1, 2);
    put(uint32_t(bits), 2);
    put(bits == 8 ? 1 : 2, 4); // the compression: RLE8 or RLE4
    put(uint32_t(codes.size()), 4);
    b.insert(b.end(), 16, 0); // resolution and colour counts: none given
    // A grey ramp: entry i is stored as the bytes i, i, i, 0.
    for (uint32_t i = 0; i < colours; ++i) put(i * 0x010101u, 4);
    b.insert(b.end(), codes.begin(), codes.end());
    return b;
}

void writeSolidBmp24(const std::string& path, int width, int height, uint32_t rgb) {
    writeBmp24(path, width, height, std::vector<uint32_t>(static_cast<std::size_t>(width) * height, rgb));
}

std::vector<unsigned char> wavBytes16(const std::vector<int16_t>& samples, uint32_t sampleRate,
                                      uint16_t channels) {
    const std::vector<uint8_t> file = encodeWav16(samples, sampleRate, channels);
    return std::vector<unsigned char>(file.begin(), file.end());
}

void writeWav16(const std::string& path, const std::vector<int16_t>& samples, uint32_t sampleRate,
                uint16_t channels) {
    writeBytes(path, wavBytes16(samples, sampleRate, channels));
}

std::vector<unsigned char> wavBytesOf(uint16_t formatTag, uint16_t channels, uint32_t sampleRate,
                                      uint16_t bitsPerSample, uint32_t dataBytes, unsigned char fill,
                                      bool extensible) {
    PcmFormat format;
    format.formatTag = formatTag;
    format.channels = channels;
    format.samplesPerSec = sampleRate;
    format.bitsPerSample = bitsPerSample;
    // The data chunk is dataBytes copies of fill. Only the four format fields are set, and the
    // rest of PcmFormat keeps its defaults.
    const std::vector<uint8_t> file = encodeWav(format, std::vector<uint8_t>(dataBytes, fill), extensible);
    return std::vector<unsigned char>(file.begin(), file.end());
}

void writeTinyDataSet(const std::string& dir) {
    // Each file under the name the programs ask for.
    auto at = [&dir](const std::string& name) { return dir + "/" + nativePath(name.c_str()); };
    writeSolidBmp24(at(kOpenHandFile), 25, 25, 0xF0C0A0);
    writeSolidBmp24(at(kGripHandFile), 25, 25, 0xE0B090);
    writeSolidBmp24(at(kHoldMarkFile), 25, 25, 0xD0A080);
    writeSolidBmp24(at(kBloodStripFile), 60, 10, 0xC00000);
    // The grounds are 64x48, smaller than the screen.
    writeSolidBmp24(at(kCityGroundFile), 64, 48, kTinyGroundBiru);
    writeSolidBmp24(at(kNestGroundFile), 64, 48, kTinyGroundNest);
    writeSolidBmp24(at(kSlopeGroundFile), 64, 48, kTinyGroundSakamiti);
    std::vector<uint32_t> sheet;
    for (int n = 0; n < kEnemyCount; ++n) {
        paintSheet(sheet, n);
        writeBmp24(at(enemySheetName(n)), kTinySheetWidth, kTinySheetHeight, sheet);
        writeEnemyFile(at(enemyFileName(n)));
    }
    // A 50 ms hit and 100 ms screams at 22050 Hz.
    writeWav16(at(kHitSoundFile), tone(1102, 40, 8000));
    // Scream n uses period 20 + n, so each scream file differs from the others.
    for (int n = 1; n <= kScreamCount; ++n) writeWav16(at(kScreamFiles[n - 1]), tone(2205, 20 + n, 6000));
    copyGlyphFile(dir);
}

// QMX_GLYPH_FILE names the source path. overwrite_existing lets repeated calls on one folder
// succeed.
void copyGlyphFile(const std::string& dir) {
    std::filesystem::create_directories(dir + "/font");
    std::filesystem::copy_file(QMX_GLYPH_FILE, dir + "/font/glyphs.dat",
                               std::filesystem::copy_options::overwrite_existing);
}
