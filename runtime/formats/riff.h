// The RIFF/WAVE container: finding a sub-chunk of a wave file's image in
// memory without ever reading past it, and the sample format a wave file
// describes. The game's wave file reader and the audio voices use it.
#pragma once
#include <cstdint>
#include <vector>

// Where one chunk's data lies in a file image.
struct ChunkSpan {
    uint32_t offset; // first data byte
    uint32_t length; // as the chunk header says
};

// Looks for sub-chunk `id` of the file's RIFF "WAVE" chunk; false when the
// image is no RIFF/WAVE, the chunk is absent, or a chunk length on the way
// (the RIFF one included) runs past the image's end.
bool findWaveChunk(const std::vector<unsigned char>& image, const char id[4], ChunkSpan& span);

// The PCM format as the "fmt " chunk of a wave file describes it.
struct PcmFormat {
    uint16_t formatTag = 1; // 1: integer PCM, 3: IEEE float
    uint16_t channels = 1;
    uint32_t samplesPerSec = 22050;
    uint16_t bitsPerSample = 16;
};
