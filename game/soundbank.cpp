#include "soundbank.h"

#include <vector>

#include "audio.h"
#include "wave_file.h"

namespace {

bool voiceReady[kSoundCount];
std::vector<SoundPlay> plays;

// The sample format the file's "fmt " chunk describes.
PcmFormat pcmFormatOf(const WaveFile& wave) {
    WaveFormatEx format{};
    wave.readFormat(format);
    PcmFormat pcm;
    pcm.formatTag = wave.sampleFormatTag();
    pcm.channels = format.channels;
    pcm.samplesPerSec = format.samplesPerSec;
    pcm.bitsPerSample = format.bitsPerSample;
    return pcm;
}

// A file is taken when it is a whole wave file holding a sound effect
// (formats/riff.h says what one can be).
bool loadSoundFile(WaveFile& wave, const char* name) {
    return wave.loadFile(name) != 0 && isSoundEffect(pcmFormatOf(wave), wave.dataSize());
}

// Hands one loaded file to the audio device as voice `index`; a voice the
// device cannot take stays silent.
void buildVoice(int index, const WaveFile& wave) {
    std::vector<unsigned char> samples(wave.dataSize());
    const uint32_t count = wave.readData(samples.data(), static_cast<uint32_t>(samples.size()));
    voiceReady[index] = loadVoice(index, pcmFormatOf(wave), samples.data(), count);
}

} // namespace

// Twelve copies of the hit, then the screams 2 to 8, then scream 1.
const char* soundFileName(int index) {
    if (index < 0 || index >= kSoundCount) return nullptr;
    if (index < kHitVoices) return kHitSoundFile;
    return kScreamFiles[(index - kHitVoices + 1) % kScreamCount];
}

int32_t initSound(const char** failedFile) {
    // No device at all: the game runs silent (the voices stay unready).
    const bool audio = openAudio(kSoundCount);
    WaveFile waves[kSoundCount];
    for (int i = 0; i < kSoundCount; ++i) {
        if (!loadSoundFile(waves[i], soundFileName(i))) {
            for (WaveFile& w : waves) w.release();
            if (failedFile) *failedFile = soundFileName(i);
            return 0;
        }
    }
    for (int i = 0; i < kSoundCount; ++i) {
        voiceReady[i] = false;
        if (audio) buildVoice(i, waves[i]);
    }
    plays.reserve(256);
    return 1;
}

void playSound(int index) {
    if (index < 0 || index >= kSoundCount) return;
    const bool started = voiceReady[index] && playVoice(index);
    plays.push_back(SoundPlay{index, started});
}

const std::vector<SoundPlay>& soundPlays() { return plays; }

void clearSoundPlays() { plays.clear(); }
