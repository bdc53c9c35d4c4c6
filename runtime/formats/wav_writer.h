// The byte image of a RIFF/WAVE file of 16-bit integer PCM: a plain 16-byte
// "fmt " chunk followed by the "data" chunk. The data generator writes its
// sounds with it, the tests their small sounds.
#pragma once
#include <cstdint>
#include <vector>

// `samples` are interleaved when there is more than one channel.
std::vector<uint8_t> encodeWav16(const std::vector<int16_t>& samples, uint32_t sampleRate,
                                 uint16_t channels = 1);
