// Fuzz target: a sound file as the sound bank reads it. The bytes are the
// file wave2\Kill.wav; the wave reader loads it, and what it accepts is
// handed, as the sound bank hands it, to a real SDL_mixer voice on SDL's
// silent "dummy" audio driver: converted for the device and played.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "formats/riff.h"
#include "fuzz_support.h"
#include "model/data_files.h"
#include "platform/platform.h"
#include "wave_file.h"

namespace {
constexpr int kVoice = 0;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The real mixer on a device that plays nothing; set before SDL starts.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    enterWorkFolder(WorkFolder::Empty);
    if (!platform::openAudio(1)) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    writeInputFile(kHitSoundFile, data, size);
    WaveFile wave;
    if (wave.loadFile(kHitSoundFile) == 0) return 0; // the start-up stops: unreadable file
    WaveFormatEx format{};
    wave.readFormat(format);
    std::vector<unsigned char> samples(wave.dataSize());
    const uint32_t count = wave.readData(samples.data(), static_cast<uint32_t>(samples.size()));
    PcmFormat pcm;
    pcm.formatTag = format.formatTag;
    pcm.channels = format.channels;
    pcm.samplesPerSec = format.samplesPerSec;
    pcm.bitsPerSample = format.bitsPerSample;
    // Every file the wave reader takes reaches the voice, also those the
    // sound bank refuses, so that the conversion's own bounds are tried too;
    // a sound the bank takes must get its voice. Loading the voice again
    // stops and frees the last input's samples.
    const bool loaded = platform::loadVoice(kVoice, pcm, samples.data(), count);
    expect(loaded || !isSoundEffect(pcm, wave.dataSize()), "a voice for every sound the bank takes");
    if (loaded) platform::playVoice(kVoice);
    return 0;
}
