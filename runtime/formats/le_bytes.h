// Little-endian numbers in byte buffers, the byte order of every file the
// programs read and write (enemy files, the high score, BMP and WAV). Used by
// the file codecs of the programs, the data generator and the test support.
#pragma once
#include <cstdint>
#include <cstring>
#include <vector>

inline uint16_t readLe16(const unsigned char* p) { return uint16_t(p[0] | p[1] << 8); }

inline uint32_t readLe32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// An IEEE-754 single stored as its four bytes.
inline float readLeFloat(const unsigned char* p) {
    const uint32_t word = readLe32(p);
    float value;
    std::memcpy(&value, &word, 4);
    return value;
}

inline void writeLe32(unsigned char* p, uint32_t v) {
    for (int b = 0; b < 4; ++b) p[b] = static_cast<unsigned char>(v >> (8 * b));
}

inline void writeLeFloat(unsigned char* p, float value) {
    uint32_t word;
    std::memcpy(&word, &value, 4);
    writeLe32(p, word);
}

inline void appendLe16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

inline void appendLe32(std::vector<uint8_t>& out, uint32_t v) {
    appendLe16(out, v & 0xFFFF);
    appendLe16(out, v >> 16);
}

// A four-character chunk or file tag such as "RIFF".
inline void appendTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }
