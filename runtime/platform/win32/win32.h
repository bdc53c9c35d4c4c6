// The Windows backend: a window of its own drawn with GDI, the mouse read as
// a raw device, keys as virtual-key codes, 20 voices through DirectSound,
// MessageBoxW. These are the functions platform.h's calls forward to on
// Windows; the files of this folder share the window through the few below.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace platform::win32 {
// Display (win32_window.cpp).
bool openDisplay(const DisplayOptions& options, std::string& error);
void presentFrame(const uint16_t* pixels);
void setTitle(const char* utf8);
void closeDisplay();
bool showMessageBox(const char* caption, const char* utf8Text);
// Input and clock (win32_input.cpp).
void replayScript(std::vector<ScriptedEvent> script);
bool paused();
void frameSeen();
bool waitEvent(Event& event, uint32_t timeoutMs);
uint32_t ticks();
void beginNextFrame();
// Audio (win32_audio.cpp).
bool openAudio(int voiceCount);
bool loadVoice(int index, const PcmFormat& format, const unsigned char* data, std::size_t size);
bool playVoice(int index);
void closeAudio();
// True while a sound device plays the voices (not only the clock).
bool audioDeviceOpen();
} // namespace platform::win32
