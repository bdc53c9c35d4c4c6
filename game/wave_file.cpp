/*
 * Keeps a whole wave file in bytes_ and locates each chunk again on every call instead of storing
 * offsets. An empty bytes_ means nothing is loaded, and every reader then returns 0. loadFile
 * checks once that both chunks can be found, so the readers' lookups succeed on any image it kept.
 */
#include "wave_file.h"

#include <cstring>

#include "formats/le_bytes.h"
#include "formats/riff.h"
#include "model/files.h"

namespace {

// The format record including the two-byte extraSize field.
constexpr uint32_t kFormatRecord = 18;
// The plain PCM record without extraSize, the least that loadFile accepts.
constexpr uint32_t kPcmFormatChunk = 16;

} // namespace

int32_t WaveFile::loadFile(const char* fileName) {
    // Released first, so a failed load never leaves the old file's bytes behind.
    release();
    if (!readWholeFile(fileName, bytes_, kMaxSoundFileBytes) || bytes_.empty()) {
        release();
        return 0;
    }
    ChunkSpan format, data;
    if (!findWaveChunk(bytes_, "fmt ", format) || format.length < kPcmFormatChunk ||
        !findWaveChunk(bytes_, "data", data)) {
        release();
        return 0;
    }
    return 1;
}

int32_t WaveFile::readFormat(WaveFormatEx& format) const {
    ChunkSpan span;
    if (bytes_.empty() || !findWaveChunk(bytes_, "fmt ", span)) return 0;
    // The record is read whole from the chunk's start, so a 16-byte chunk
    // lends the two bytes after it to extraSize, if the file has them.
    unsigned char record[kFormatRecord];
    // The count is taken to the end of the file, not the chunk; a 16-byte chunk followed by the
    // data chunk gives extraSize from the first two letters of "data".
    const uint32_t available = static_cast<uint32_t>(bytes_.size()) - span.offset;
    const uint32_t count = available < kFormatRecord ? available : kFormatRecord;
    std::memcpy(record, bytes_.data() + span.offset, count);
    if (count >= 2) format.formatTag = readLe16(record);
    if (count >= 4) format.channels = readLe16(record + 2);
    if (count >= 8) format.samplesPerSec = readLe32(record + 4);
    if (count >= 12) format.avgBytesPerSec = readLe32(record + 8);
    if (count >= 14) format.blockAlign = readLe16(record + 12);
    if (count >= 16) format.bitsPerSample = readLe16(record + 14);
    if (count >= 18) format.extraSize = readLe16(record + 16);
    return 1;
}

uint16_t WaveFile::sampleFormatTag() const {
    ChunkSpan span;
    if (bytes_.empty() || !findWaveChunk(bytes_, "fmt ", span)) return 0;
    return waveSampleTag(bytes_.data() + span.offset, span.length);
}

uint32_t WaveFile::dataSize() const {
    ChunkSpan span;
    if (bytes_.empty() || !findWaveChunk(bytes_, "data", span)) return 0;
    return span.length;
}

uint32_t WaveFile::readData(void* destination, uint32_t capacity) const {
    ChunkSpan span;
    if (bytes_.empty() || !findWaveChunk(bytes_, "data", span)) return 0;
    // A buffer smaller than the chunk truncates the copy, and the return value reports how much
    // was taken.
    const uint32_t count = capacity < span.length ? capacity : span.length;
    if (count > 0) std::memcpy(destination, bytes_.data() + span.offset, count);
    return count;
}

int32_t WaveFile::release() {
    if (bytes_.empty()) return 0;
    bytes_.clear();
    // Also asks the vector to give back its storage, not just empty it.
    bytes_.shrink_to_fit();
    return 1;
}
