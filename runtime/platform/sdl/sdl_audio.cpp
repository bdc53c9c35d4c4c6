// Audio through SDL2_mixer: one mixer channel per voice, each sound
// converted once at load to the device's format; a voice still playing is
// not restarted. The device is paused while no voice plays, so the mixer
// does not mix silence, and resumed when one starts. Without any audio
// device the voices keep time by the clock.
#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cstring>
#include <memory>

#include "platform/common/voice_clock.h"
#include "platform/sdl/sdl_parts.h"

namespace platform::sdl {

namespace {
// Twelve hits and a scream can sound at once: keep their sum from clipping.
constexpr int kVoiceVolume = MIX_MAX_VOLUME / 3;
// The most one conversion may allocate. The sound bank takes only sound
// effects (formats/riff.h: at most 5 s of up to 192 kHz stereo); converting
// the largest of them for a 44.1 kHz stereo device needs a 15.4 MB working
// buffer, for a 6-channel one 46 MB. Anything beyond is refused.
constexpr std::size_t kMaxConversionBytes = std::size_t(64) << 20;

struct ChunkFree {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

struct Voice {
    bool loaded = false;
    std::vector<Uint8> samples; // in the device's format; the chunk points here
    std::unique_ptr<Mix_Chunk, ChunkFree> chunk;
};

struct Audio {
    bool subsystemStarted = false;
    bool deviceOpen = false;
    SDL_AudioDeviceID device = 0; // the mixer's, found after opening; 0: not known
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    std::vector<Voice> voices;
    VoiceClock clock; // used when no device could be opened
};
Audio gAudio;
// Voices started and not yet finished. Counted before a channel starts and
// counted down by the mixer when it finishes (on its own thread, with the
// device locked), so it never reaches 0 while a voice still plays.
std::atomic<int> gPlaying{0};

// The mixer keeps its device's id to itself; it is the one device this
// program opens, so the one that plays right after opening.
SDL_AudioDeviceID findMixerDevice() {
    for (SDL_AudioDeviceID id = 1; id <= 16; ++id)
        if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING) return id;
    return 0;
}

// While paused the device plays silence without calling the mixer. A
// voice starts from its first sample on the next buffer after resuming,
// so no sound is cut off and none begins in the middle.
void pauseDevice(bool pause) {
    if (gAudio.device != 0) SDL_PauseAudioDevice(gAudio.device, pause ? 1 : 0);
}

// The mixer's finished callback; the last voice to end pauses the device.
void voiceFinished(int) {
    if (gPlaying.fetch_sub(1) == 1) pauseDevice(true);
}

bool tryOpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    gAudio.subsystemStarted = true;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) return false;
    gAudio.deviceOpen = Mix_QuerySpec(&gAudio.frequency, &gAudio.format, &gAudio.channels) != 0;
    return gAudio.deviceOpen;
}

void stopSubsystem() {
    if (gAudio.deviceOpen) Mix_CloseAudio();
    gAudio.deviceOpen = false;
    gAudio.device = 0;
    if (gAudio.subsystemStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    gAudio.subsystemStarted = false;
}

SDL_AudioFormat sourceFormat(const PcmFormat& format) {
    if (format.formatTag == 3) return AUDIO_F32LSB;
    switch (format.bitsPerSample) {
    case 8: return AUDIO_U8;
    case 16: return AUDIO_S16LSB;
    default: return AUDIO_S32LSB; // 24-bit is widened to 32 first
    }
}

// 24-bit little-endian samples to 32-bit ones, which SDL can convert.
std::vector<Uint8> widen24(const unsigned char* data, std::size_t size) {
    const std::size_t samples = size / 3;
    std::vector<Uint8> wide(samples * 4);
    for (std::size_t i = 0; i < samples; ++i) {
        wide[i * 4] = 0;
        std::memcpy(&wide[i * 4 + 1], data + i * 3, 3);
    }
    return wide;
}

// The samples in the device's format; false when SDL cannot convert them.
bool convertForDevice(const PcmFormat& format, const unsigned char* data, std::size_t size,
                      std::vector<Uint8>& out) {
    const std::size_t frameBytes = std::size_t(format.channels) * (format.bitsPerSample / 8);
    size -= size % frameBytes;
    // A sound of no length has nothing to convert (SDL refuses an empty
    // buffer); its voice is over as it starts.
    if (size == 0) {
        out.clear();
        return true;
    }
    std::vector<Uint8> source = format.bitsPerSample == 24 && format.formatTag == 1
                                    ? widen24(data, size)
                                    : std::vector<Uint8>(data, data + size);
    SDL_AudioCVT cvt;
    const int needed =
        SDL_BuildAudioCVT(&cvt, sourceFormat(format), Uint8(format.channels), int(format.samplesPerSec),
                          gAudio.format, Uint8(gAudio.channels), gAudio.frequency);
    if (needed < 0) return false;
    if (needed == 0) {
        out = std::move(source);
        return true;
    }
    // SDL converts in place in a buffer len_mult times the source (352,800
    // times for 1 Hz to 44.1 kHz stereo): refuse before asking for more than
    // a sound effect can need.
    if (source.size() > kMaxConversionBytes / std::size_t(cvt.len_mult)) return false;
    cvt.len = int(source.size());
    source.resize(source.size() * cvt.len_mult);
    cvt.buf = source.data();
    if (SDL_ConvertAudio(&cvt) != 0) return false;
    // The voice keeps only the converted samples, not the working buffer.
    out = std::vector<Uint8>(source.begin(), source.begin() + cvt.len_cvt);
    return true;
}

bool validIndex(int index) { return index >= 0 && index < int(gAudio.voices.size()); }
} // namespace

bool openAudio(int voiceCount) {
    closeAudio();
    if (voiceCount < 0) voiceCount = 0;
    gAudio.voices.resize(voiceCount);
    gAudio.clock.reset(voiceCount);
    if (!tryOpenDevice()) {
        // No usable device (no sound server, no card): a silent one keeps
        // the voices' timing real.
        stopSubsystem();
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (!tryOpenDevice()) {
            stopSubsystem();
            return false;
        }
    }
    Mix_AllocateChannels(voiceCount);
    Mix_Volume(-1, kVoiceVolume);
    gPlaying = 0;
    Mix_ChannelFinished(voiceFinished);
    gAudio.device = findMixerDevice();
    pauseDevice(true); // nothing plays yet
    return true;
}

bool loadVoice(int index, const PcmFormat& format, const unsigned char* data, std::size_t size) {
    uint32_t lengthMs = 0;
    if (!validIndex(index) || !pcmLengthMs(format, size, lengthMs)) return false;
    Voice& voice = gAudio.voices[index];
    voice.loaded = false;
    // Halted through the mixer, so its end is counted; then its samples may go.
    if (gAudio.deviceOpen) Mix_HaltChannel(index);
    voice.chunk.reset();
    voice.samples.clear();
    if (!gAudio.deviceOpen) {
        voice.loaded = gAudio.clock.load(index, lengthMs);
        return voice.loaded;
    }
    if (!convertForDevice(format, data, size, voice.samples)) return false;
    if (!voice.samples.empty()) {
        voice.chunk.reset(Mix_QuickLoad_RAW(voice.samples.data(), Uint32(voice.samples.size())));
        if (!voice.chunk) return false;
    }
    voice.loaded = true;
    return true;
}

bool playVoice(int index) {
    if (!validIndex(index) || !gAudio.voices[index].loaded) return false;
    if (!gAudio.deviceOpen) return gAudio.clock.play(index, SDL_GetTicks());
    Voice& voice = gAudio.voices[index];
    if (!voice.chunk) return true; // a sound of no length is over as it starts
    if (Mix_Playing(index)) return false;
    ++gPlaying;
    if (Mix_PlayChannel(index, voice.chunk.get(), 0) == -1) {
        voiceFinished(index);
        return false;
    }
    pauseDevice(false);
    return true;
}

void closeAudio() {
    if (gAudio.deviceOpen) {
        Mix_HaltChannel(-1);
        Mix_ChannelFinished(nullptr);
    }
    gAudio.voices.clear(); // frees the chunks while the mixer is still open
    gAudio.clock.reset(0);
    stopSubsystem();
}

} // namespace platform::sdl
