/*
 * Builds complete wave file images in memory, chunk by chunk, with the little-endian appenders.
 * encodeWav writes the RIFF header, then the format chunk from appendFormat, then the data chunk.
 * encodeWav16 first turns 16-bit samples into bytes and then hands them to encodeWav as plain
 * integer PCM.
 */
#include "formats/wav_writer.h"

#include "formats/le_bytes.h"

namespace {

constexpr uint16_t kExtensible = 0xFFFE;

void appendFormat(std::vector<uint8_t>& out, const PcmFormat& format, bool extensible) {
    // This is bytes per frame: 2 channels of 16 bits give 4, so at 44,100 Hz the rate field below
    // is 176,400.
    const uint32_t blockAlign = uint32_t(format.channels) * (format.bitsPerSample / 8);
    appendTag(out, "fmt ");
    appendLe32(out, extensible ? 40 : 16);
    appendLe16(out, extensible ? kExtensible : format.formatTag);
    appendLe16(out, format.channels);
    appendLe32(out, format.samplesPerSec);
    appendLe32(out, format.samplesPerSec * blockAlign); // bytes per second
    appendLe16(out, blockAlign);
    appendLe16(out, format.bitsPerSample);
    if (!extensible) return;
    // 22 covers the valid bits (2), the speaker mask (4) and the 16-byte SubFormat, which brings
    // the record to 40 bytes.
    appendLe16(out, 22);                   // the extension's size
    appendLe16(out, format.bitsPerSample); // valid bits
    appendLe32(out, 0);                    // no speaker positions
    appendLe16(out, format.formatTag);     // SubFormat: the tag, then the standard GUID tail
    for (uint8_t b : {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71})
        out.push_back(b);
}

} // namespace

std::vector<uint8_t> encodeWav(const PcmFormat& format, const std::vector<uint8_t>& data, bool extensible) {
    const uint32_t dataBytes = static_cast<uint32_t>(data.size());
    const uint32_t padded = dataBytes + (dataBytes & 1);
    std::vector<uint8_t> out;
    // 68 is the most the headers take: 12 for RIFF, 48 for an extensible format chunk and 8 for
    // the data header.
    out.reserve(68 + padded);
    appendTag(out, "RIFF");
    // The RIFF length counts "WAVE", the format chunk and the padded data chunk. For example, 3
    // data bytes with the plain record give 4 + 24 + 12 = 40.
    appendLe32(out, 4 + (8 + (extensible ? 40 : 16)) + (8 + padded));
    appendTag(out, "WAVE");
    appendFormat(out, format, extensible);
    appendTag(out, "data");
    // The data length stays unpadded; the reader skips the pad byte after it because the length is
    // odd.
    appendLe32(out, dataBytes);
    out.insert(out.end(), data.begin(), data.end());
    if (padded != dataBytes) out.push_back(0);
    return out;
}

std::vector<uint8_t> encodeWav16(const std::vector<int16_t>& samples, uint32_t sampleRate,
                                 uint16_t channels) {
    std::vector<uint8_t> data;
    data.reserve(samples.size() * 2);
    // The cast keeps the two's-complement bits, so -1 is written as FF FF.
    for (int16_t s : samples) appendLe16(data, static_cast<uint16_t>(s));
    PcmFormat format;
    format.formatTag = 1;
    format.channels = channels;
    format.samplesPerSec = sampleRate;
    format.bitsPerSample = 16;
    return encodeWav(format, data);
}
