// The RIFF/WAVE container: finding a sub-chunk of a wave file's image in
// memory without ever reading past it, the sample format a wave file
// describes, and the bounds of a sound effect. The game's wave file reader
// and sound bank and the audio voices use it.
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

// What a sound effect can be. The sound bank refuses any other file as
// unreadable, before either audio backend sees it, so that no file can make
// a voice's conversion ask for more memory than a short sound needs:
// - samples: integer PCM of 8, 16, 24 or 32 bits, or 32-bit float;
// - 1 or 2 channels (the device plays stereo; a sound effect is not a
//   surround mix);
// - 4,000 to 192,000 samples a second (below, a sound is no longer a
//   recording of anything; above, no sound card plays it);
// - at most 5 seconds (our screams last under 1.5 s), which keeps a voice
//   converted for a 44.1 kHz stereo device under 1 MB and SDL's working
//   buffer for converting it under 16 MB.
constexpr uint32_t kMinSoundRate = 4000;
constexpr uint32_t kMaxSoundRate = 192000;
constexpr uint16_t kMaxSoundChannels = 2;
constexpr uint32_t kMaxSoundSeconds = 5;
// The largest wave file read at all, told by its size before its body is
// read: the samples of the longest sound effect (192,000 Hz, stereo, 32 bits,
// 5 s: 7,680,000 bytes) with room for other chunks.
constexpr uint32_t kMaxSoundFileBytes = 16u << 20;

// The sample type of a "fmt " chunk (`fmt` points at its `length` bytes):
// its format tag, or, for WAVE_FORMAT_EXTENSIBLE (0xFFFE, which tools write
// for 24-bit and multichannel sounds), the tag its SubFormat names when that
// is one of the standard PCM or float GUIDs. 0 when the chunk is too short.
uint16_t waveSampleTag(const unsigned char* fmt, uint32_t length);

// True when `dataBytes` bytes of samples in `format` are within those bounds
// (a trailing partial frame is not counted).
bool isSoundEffect(const PcmFormat& format, uint64_t dataBytes);
