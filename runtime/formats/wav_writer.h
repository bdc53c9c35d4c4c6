// The byte image of a RIFF/WAVE file: a "fmt " chunk followed by the "data"
// chunk. The data generator writes its sounds with it, the tests their small
// and their broken ones.
#pragma once
#include <cstdint>
#include <vector>

#include "formats/riff.h"

// A file of any sample format: the plain 16-byte format record, or the
// 40-byte WAVE_FORMAT_EXTENSIBLE one naming the format's tag in its
// SubFormat; an odd data chunk is padded to an even length.
std::vector<uint8_t> encodeWav(const PcmFormat& format, const std::vector<uint8_t>& data,
                               bool extensible = false);

// 16-bit integer PCM; `samples` are interleaved when there is more than one
// channel.
std::vector<uint8_t> encodeWav16(const std::vector<int16_t>& samples, uint32_t sampleRate,
                                 uint16_t channels = 1);
