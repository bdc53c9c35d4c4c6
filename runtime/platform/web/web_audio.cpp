// The voices in the browser: each sound converted once to float samples and
// handed to Web Audio as a buffer (qmx_web.js; its context starts with the
// page's first click). Whether a voice is still playing follows the clock
// and the sound's length, as headless, so the program sees the same answer
// whether or not the browser lets it sound yet.
#include <emscripten.h>

#include <vector>

#include "platform/common/voice_clock.h"
#include "platform/web/web_backend.h"

// clang-format off
EM_JS(int, qmx_audio_open, (int voices), { return Module.qmx.openAudio(voices) ? 1 : 0; });
EM_JS(void, qmx_audio_load, (int index, const float* samples, int channels, int frames, int rate), {
    Module.qmx.loadVoice(index, HEAPF32.subarray(samples >> 2, (samples >> 2) + channels * frames),
                         channels, frames, rate);
});
EM_JS(void, qmx_audio_play, (int index), { Module.qmx.playVoice(index); });
EM_JS(void, qmx_audio_close, (), { Module.qmx.closeAudio(); });
EM_JS(void, qmx_audio_volume, (int percent), { Module.qmx.setVolume(percent); });
// clang-format on

namespace platform::web {

namespace {
VoiceClock gVoices;

float sampleAt(const unsigned char* p, const PcmFormat& format) {
    switch (format.bitsPerSample) {
    case 8: return (float(p[0]) - 128.0f) / 128.0f;
    case 16: return float(int16_t(uint16_t(p[0] | (p[1] << 8)))) / 32768.0f;
    case 24: return float(int32_t(uint32_t(p[0] << 8 | p[1] << 16 | uint32_t(p[2]) << 24)) >> 8) / 8388608.0f;
    default: {
        const uint32_t bits =
            uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
        if (format.formatTag == 3) {
            float value;
            __builtin_memcpy(&value, &bits, 4);
            return value;
        }
        return float(int32_t(bits)) / 2147483648.0f;
    }
    }
}
} // namespace

bool openAudio(int voiceCount) {
    gVoices.reset(voiceCount);
    return qmx_audio_open(voiceCount) != 0;
}

bool loadVoice(int index, const PcmFormat& format, const unsigned char* data, std::size_t size) {
    uint32_t lengthMs = 0;
    if (!pcmLengthMs(format, size, lengthMs) || !gVoices.load(index, lengthMs)) return false;
    const int channels = format.channels;
    const std::size_t sampleBytes = format.bitsPerSample / 8;
    const std::size_t frames = size / (sampleBytes * channels);
    if (frames == 0) return true; // over as it starts
    // Planar: channel after channel, as AudioBuffer keeps them.
    std::vector<float> samples(frames * channels);
    for (std::size_t f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c)
            samples[c * frames + f] = sampleAt(data + (f * channels + c) * sampleBytes, format);
    qmx_audio_load(index, samples.data(), channels, int(frames), int(format.samplesPerSec));
    return true;
}

bool playVoice(int index) {
    if (!gVoices.play(index, ticks())) return false;
    qmx_audio_play(index);
    return true;
}

// May come before the sound is opened: the page keeps it for the gain.
void setVolume(int percent) { qmx_audio_volume(percent < 0 ? 0 : percent > 100 ? 100 : percent); }

void closeAudio() {
    gVoices.reset(0);
    qmx_audio_close();
}

} // namespace platform::web
