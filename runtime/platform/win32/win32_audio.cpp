// The voices on Windows: one DirectSound secondary buffer per voice, each
// sound converted once at load to 16-bit samples of at most two channels
// (DirectSound mixes and resamples them); a voice still playing is not
// restarted. Without any sound device the voices keep time by the clock
// and the game plays silent.
#include <windows.h>
// After windows.h, which they need; dsound.h after mmsystem.h.
#include <mmsystem.h>

#include <dsound.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "platform/common/voice_clock.h"
#include "platform/win32/win32.h"
#include "platform/win32/win32_shared.h"

namespace platform::win32 {

namespace {
// Twelve hits and a scream can sound at once: about a third of full scale
// each keeps their sum from clipping (-9.5 dB, in hundredths of a dB).
constexpr LONG kVoiceVolume = -954;
constexpr DWORD kLowestRate = DSBFREQUENCY_MIN, kHighestRate = DSBFREQUENCY_MAX;
constexpr DWORD kResampledRate = 44100;

struct Voice {
    bool loaded = false;
    IDirectSoundBuffer* buffer = nullptr; // null for a sound of no length
};

struct Audio {
    IDirectSound8* device = nullptr;
    std::vector<Voice> voices;
    VoiceClock clock; // used when no device could be opened
};
Audio gAudio;
// The player's master volume, 0 to 100.
int gVolumePercent = 100;

// The voices' level at the master volume, in hundredths of a dB.
LONG voiceVolume() {
    if (gVolumePercent <= 0) return DSBVOLUME_MIN;
    const LONG level = kVoiceVolume + LONG(std::lround(2000.0 * std::log10(gVolumePercent / 100.0)));
    return level < DSBVOLUME_MIN ? DSBVOLUME_MIN : level;
}

void release(Voice& voice) {
    if (voice.buffer) {
        voice.buffer->Stop();
        voice.buffer->Release();
    }
    voice = Voice();
}

// One sample of any accepted format as a 16-bit value.
int16_t sample16(const PcmFormat& format, const unsigned char* at) {
    if (format.formatTag == 3) {
        float value;
        std::memcpy(&value, at, sizeof value);
        if (!(value > -1.0f)) value = -1.0f; // NaN too
        if (value > 1.0f) value = 1.0f;
        return int16_t(value * 32767.0f);
    }
    switch (format.bitsPerSample) {
    case 8: return int16_t((int(at[0]) - 128) * 256);
    case 16: return int16_t(uint16_t(at[0] | (at[1] << 8)));
    default:
        return int16_t(uint16_t(at[format.bitsPerSample / 8 - 2] | (at[format.bitsPerSample / 8 - 1] << 8)));
    }
}

// The samples as 16-bit frames of one or two channels at a rate DirectSound
// takes (a rate outside its range is resampled to 44.1 kHz by the nearest
// sample).
void convert(const PcmFormat& format, const unsigned char* data, std::size_t size, std::vector<int16_t>& out,
             WORD& channels, DWORD& rate) {
    const std::size_t sampleBytes = format.bitsPerSample / 8;
    const std::size_t frameBytes = std::size_t(format.channels) * sampleBytes;
    const std::size_t frames = size / frameBytes;
    channels = format.channels >= 2 ? 2 : 1;
    rate = format.samplesPerSec;
    std::size_t outFrames = frames;
    if (rate < kLowestRate || rate > kHighestRate) {
        outFrames = std::size_t(uint64_t(frames) * kResampledRate / format.samplesPerSec);
        rate = kResampledRate;
    }
    out.resize(outFrames * channels);
    for (std::size_t i = 0; i < outFrames; ++i) {
        const std::size_t from =
            outFrames == frames ? i : std::size_t(uint64_t(i) * format.samplesPerSec / rate);
        const unsigned char* frame = data + from * frameBytes;
        for (WORD c = 0; c < channels; ++c) out[i * channels + c] = sample16(format, frame + c * sampleBytes);
    }
}

bool makeBuffer(const std::vector<int16_t>& samples, WORD channels, DWORD rate, IDirectSoundBuffer*& buffer) {
    WAVEFORMATEX wave{};
    wave.wFormatTag = WAVE_FORMAT_PCM;
    wave.nChannels = channels;
    wave.nSamplesPerSec = rate;
    wave.wBitsPerSample = 16;
    wave.nBlockAlign = WORD(channels * 2);
    wave.nAvgBytesPerSec = rate * wave.nBlockAlign;
    DSBUFFERDESC desc{};
    desc.dwSize = sizeof desc;
    desc.dwFlags = DSBCAPS_GLOBALFOCUS | DSBCAPS_CTRLVOLUME | DSBCAPS_GETCURRENTPOSITION2;
    desc.dwBufferBytes = DWORD(samples.size() * sizeof(int16_t));
    desc.lpwfxFormat = &wave;
    if (FAILED(gAudio.device->CreateSoundBuffer(&desc, &buffer, nullptr))) return false;
    void* first = nullptr;
    void* second = nullptr;
    DWORD firstBytes = 0, secondBytes = 0;
    if (FAILED(buffer->Lock(0, desc.dwBufferBytes, &first, &firstBytes, &second, &secondBytes, 0))) {
        buffer->Release();
        buffer = nullptr;
        return false;
    }
    std::memcpy(first, samples.data(), firstBytes);
    if (second) std::memcpy(second, reinterpret_cast<const char*>(samples.data()) + firstBytes, secondBytes);
    buffer->Unlock(first, firstBytes, second, secondBytes);
    buffer->SetVolume(voiceVolume());
    return true;
}

bool validIndex(int index) { return index >= 0 && index < int(gAudio.voices.size()); }
} // namespace

bool openAudio(int voiceCount) {
    closeAudio();
    if (voiceCount < 0) voiceCount = 0;
    gAudio.voices.resize(voiceCount);
    gAudio.clock.reset(voiceCount);
    IDirectSound8* device = nullptr;
    if (SUCCEEDED(DirectSoundCreate8(nullptr, &device, nullptr))) {
        HWND owner = mainWindow() ? mainWindow() : GetDesktopWindow();
        if (SUCCEEDED(device->SetCooperativeLevel(owner, DSSCL_PRIORITY)))
            gAudio.device = device;
        else
            device->Release();
    }
    // No device (no sound card, no audio service): the clock keeps the
    // voices' timing real and nothing is heard.
    return true;
}

bool loadVoice(int index, const PcmFormat& format, const unsigned char* data, std::size_t size) {
    uint32_t lengthMs = 0;
    if (!validIndex(index) || !pcmLengthMs(format, size, lengthMs)) return false;
    Voice& voice = gAudio.voices[index];
    release(voice);
    if (!gAudio.device) {
        voice.loaded = gAudio.clock.load(index, lengthMs);
        return voice.loaded;
    }
    std::vector<int16_t> samples;
    WORD channels = 1;
    DWORD rate = 0;
    convert(format, data, size, samples, channels, rate);
    // A sound of no length is over as it starts.
    if (!samples.empty() && !makeBuffer(samples, channels, rate, voice.buffer)) return false;
    voice.loaded = true;
    return true;
}

bool playVoice(int index) {
    if (!validIndex(index) || !gAudio.voices[index].loaded) return false;
    if (!gAudio.device) return gAudio.clock.play(index, ticks());
    Voice& voice = gAudio.voices[index];
    if (!voice.buffer) return true;
    DWORD status = 0;
    if (FAILED(voice.buffer->GetStatus(&status))) return false;
    if (status & DSBSTATUS_PLAYING) return false;
    if (status & DSBSTATUS_BUFFERLOST) return false;
    voice.buffer->SetCurrentPosition(0);
    return SUCCEEDED(voice.buffer->Play(0, 0, 0));
}

void setVolume(int percent) {
    gVolumePercent = percent < 0 ? 0 : percent > 100 ? 100 : percent;
    for (Voice& voice : gAudio.voices)
        if (voice.buffer) voice.buffer->SetVolume(voiceVolume());
}

bool audioDeviceOpen() { return gAudio.device != nullptr; }

void closeAudio() {
    for (Voice& voice : gAudio.voices) release(voice);
    gAudio.voices.clear();
    gAudio.clock.reset(0);
    if (gAudio.device) gAudio.device->Release();
    gAudio.device = nullptr;
}

} // namespace platform::win32
