#include "formats/wav_writer.h"

#include "formats/le_bytes.h"

std::vector<uint8_t> encodeWav16(const std::vector<int16_t>& samples, uint32_t sampleRate,
                                 uint16_t channels) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size()) * 2;
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);

    appendTag(out, "RIFF");
    appendLe32(out, 4 + (8 + 16) + (8 + dataBytes));
    appendTag(out, "WAVE");

    appendTag(out, "fmt ");
    appendLe32(out, 16);
    appendLe16(out, 1); // integer PCM
    appendLe16(out, channels);
    appendLe32(out, sampleRate);
    appendLe32(out, sampleRate * channels * 2); // bytes per second
    appendLe16(out, channels * 2u);             // block alignment
    appendLe16(out, 16);                        // bits per sample

    appendTag(out, "data");
    appendLe32(out, dataBytes);
    for (int16_t s : samples) appendLe16(out, static_cast<uint16_t>(s));
    return out;
}
