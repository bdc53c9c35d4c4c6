/*
 * Guards the platform audio with deviceOpen, so loads and plays fail without touching the platform
 * when opening failed or the device has been closed.
 */
#include "audio.h"

#include "platform/platform.h"

namespace {
bool deviceOpen = false;
}

bool openAudio(int voiceCount) {
    deviceOpen = platform::openAudio(voiceCount);
    return deviceOpen;
}

bool loadVoice(int index, const PcmFormat& format, const unsigned char* data, std::size_t size) {
    return deviceOpen && platform::loadVoice(index, format, data, size);
}

bool playVoice(int index) { return deviceOpen && platform::playVoice(index); }

void closeAudio() {
    if (deviceOpen) platform::closeAudio();
    deviceOpen = false;
}
