/*
 * Converts a Body to and from the 528-byte enemy file, and names each enemy's files. Each record
 * is handled as eleven 32-bit words addressed by field index, written and read little-endian one
 * byte at a time, so the file layout does not depend on the host's byte order. loadBody and
 * saveBody add the file access through files.h.
 */
#include "model/enemy_file.h"

#include <cstdio>
#include <cstring>

#include "formats/le_bytes.h"
#include "model/files.h"

namespace {

constexpr int kFieldsPerRecord = 11;
constexpr int kRecordSize = 44;
constexpr int kParentField = 5;

uint32_t* fieldWord(BodyPart& part, int field) {
    // The record is eleven 4-byte fields in file order (asserted in body.h).
    return reinterpret_cast<uint32_t*>(&part) + field;
}

uint32_t fieldValue(const BodyPart& part, int field) {
    uint32_t word;
    std::memcpy(&word, reinterpret_cast<const unsigned char*>(&part) + 4 * field, 4);
    return word;
}

} // namespace

std::string enemyFileName(int n) {
    char name[64];
    std::snprintf(name, sizeof name, "body\\QMXD_ene%2d.dat", n);
    return name;
}

std::string enemySheetName(int n) {
    char name[64];
    std::snprintf(name, sizeof name, "body\\ene%d.bmp", n);
    return name;
}

void encodeBody(const Body& body, unsigned char out[kEnemyFileSize]) {
    for (int k = 0; k < kPartCount; ++k) {
        for (int f = 0; f < kFieldsPerRecord; ++f) {
            // The parent word is written as it stands in memory, whatever link it holds.
            const uint32_t word = fieldValue(body.parts[k], f);
            unsigned char* at = out + kRecordSize * k + 4 * f;
            writeLe32(at, word);
        }
    }
}

void decodeBody(Body& body, const unsigned char* bytes, std::size_t count) {
    // Bytes past 528 are ignored.
    if (count > kEnemyFileSize) count = kEnemyFileSize;
    for (std::size_t i = 0; i < count; ++i) {
        const int k = static_cast<int>(i / kRecordSize);
        const int f = static_cast<int>(i % kRecordSize) / 4;
        const int b = static_cast<int>(i % 4);
        // The stored link is no link of ours: each part keeps the one it has.
        if (f == kParentField) continue;
        uint32_t word;
        std::memcpy(&word, fieldWord(body.parts[k], f), 4);
        // Only byte b of the word is replaced. With 50 bytes, record 1 takes its whole life field
        // and the two low bytes of x, keeping the two high bytes of x.
        word = (word & ~(0xFFu << (8 * b))) | (uint32_t(bytes[i]) << (8 * b));
        std::memcpy(fieldWord(body.parts[k], f), &word, 4);
    }
}

void loadBody(Body& body, int n) {
    unsigned char bytes[kEnemyFileSize];
    const long got = readFilePrefix(enemyFileName(n).c_str(), bytes, sizeof bytes);
    // readFilePrefix gives -1 on failure. An empty file, with a count of 0, also leaves the Body
    // untouched.
    if (got > 0) decodeBody(body, bytes, static_cast<std::size_t>(got));
}

bool saveBody(const Body& body, int n) {
    unsigned char bytes[kEnemyFileSize];
    encodeBody(body, bytes);
    return writeFileAtomic(enemyFileName(n).c_str(), bytes, sizeof bytes);
}
