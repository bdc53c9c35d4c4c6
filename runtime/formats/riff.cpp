/*
 * Walks a RIFF/WAVE image held in memory to find one sub-chunk's data, reads the sample type out
 * of a "fmt " chunk, and checks a decoded format against the sound-effect bounds. findWaveChunk
 * first checks the outer RIFF header through findWaveForm. It then steps from sub-chunk to
 * sub-chunk within the RIFF length, and fails on any chunk whose stated length would end past it.
 * The results are offsets into the image, not copies of its bytes.
 */
#include "formats/riff.h"

#include <cstring>

#include "formats/le_bytes.h"

namespace {

constexpr uint32_t kChunkHeader = 8;

bool sameTag(const unsigned char* p, const char tag[4]) { return std::memcmp(p, tag, 4) == 0; }

// The RIFF chunk's form data: from after "WAVE" to the chunk's end.
bool findWaveForm(const std::vector<unsigned char>& image, uint64_t& begin, uint64_t& end) {
    // Twelve bytes are the least an image can have: the "RIFF" tag, its 32-bit length and the
    // "WAVE" form type.
    if (image.size() < kChunkHeader + 4) return false;
    const unsigned char* p = image.data();
    if (!sameTag(p, "RIFF") || !sameTag(p + 8, "WAVE")) return false;
    // The RIFF length counts everything after its own 8-byte header. It is widened to 64 bits so
    // that adding 8 cannot wrap.
    const uint64_t riffEnd = uint64_t(kChunkHeader) + readLe32(p + 4);
    // A length under 4 leaves no room for "WAVE" itself. A length running past the image's end
    // fails rather than being cut short.
    if (riffEnd > image.size() || riffEnd < kChunkHeader + 4) return false;
    begin = kChunkHeader + 4;
    end = riffEnd;
    return true;
}

} // namespace

bool findWaveChunk(const std::vector<unsigned char>& image, const char id[4], ChunkSpan& span) {
    uint64_t at, end;
    if (!findWaveForm(image, at, end)) return false;
    // Sub-chunks follow one another, each padded to an even length.
    while (at + kChunkHeader <= end) {
        const unsigned char* header = image.data() + at;
        const uint64_t length = readLe32(header + 4);
        const uint64_t dataStart = at + kChunkHeader;
        // One chunk running past the RIFF end fails the whole search, even when the wanted chunk
        // might come later.
        if (dataStart + length > end) return false;
        if (sameTag(header, id)) {
            span.offset = static_cast<uint32_t>(dataStart);
            span.length = static_cast<uint32_t>(length);
            return true;
        }
        // An odd length skips one pad byte: a 3-byte chunk starting at 12 puts the next header at
        // 12 + 8 + 3 + 1 = 24.
        at = dataStart + length + (length & 1);
    }
    return false;
}

uint16_t waveSampleTag(const unsigned char* fmt, uint32_t length) {
    constexpr uint16_t kExtensible = 0xFFFE;
    // KSDATAFORMAT_SUBTYPE_*: the tag in the first two bytes, then this.
    static const unsigned char kGuidTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                                0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
    if (length < 2) return 0;
    const uint16_t tag = readLe16(fmt);
    if (tag != kExtensible) return tag;
    // In the extensible layout SubFormat starts at byte 24. Its first two bytes are the tag, and
    // the 14 after them must match kGuidTail; otherwise 0xFFFE itself is returned.
    if (length < 40 || std::memcmp(fmt + 26, kGuidTail, sizeof kGuidTail) != 0) return tag;
    return readLe16(fmt + 24);
}

bool isSoundEffect(const PcmFormat& format, uint64_t dataBytes) {
    const uint16_t bits = format.bitsPerSample;
    const bool integer = format.formatTag == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    const bool floating = format.formatTag == 3 && bits == 32;
    // The format checks come first, so the division below never sees zero channels or a zero
    // sample size.
    if (!integer && !floating) return false;
    if (format.channels < 1 || format.channels > kMaxSoundChannels) return false;
    if (format.samplesPerSec < kMinSoundRate || format.samplesPerSec > kMaxSoundRate) return false;
    const uint64_t frames = dataBytes / (uint64_t(format.channels) * (bits / 8));
    // Example: 16-bit stereo at 44,100 Hz with 882,000 data bytes is 220,500 frames. That is
    // exactly 5 s, and it passes.
    return frames <= uint64_t(kMaxSoundSeconds) * format.samplesPerSec;
}
