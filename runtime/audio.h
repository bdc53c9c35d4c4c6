// The audio device and its voices, owned here from opening to closing: the
// game's sound bank opens it at start-up and loads its twenty voices, the
// blood and the part steps play them, releaseAll closes it.
#pragma once
#include <cstddef>

#include "formats/riff.h"

// Opens the device (a silent one where no sound can be had) with room for
// `voiceCount` voices; false when there is no audio at all.
bool openAudio(int voiceCount);
// Converts the samples for the device and keeps them as voice `index`;
// false when the format cannot be taken (the voice stays silent).
bool loadVoice(int index, const PcmFormat& format, const unsigned char* data, std::size_t size);
// Starts voice `index` unless it is still playing; true when it started.
bool playVoice(int index);
void closeAudio();
