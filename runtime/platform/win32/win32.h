// The Windows backend: a window of its own drawn with GDI, the mouse read as
// a raw device, keys as virtual-key codes, 20 voices through DirectSound,
// MessageBoxW. The functions of win32Backend (win32_backend.cpp), as
// platform.h's Backend describes them.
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
// The display as the player has it now (platform.h's Backend::currentDisplay).
void currentDisplay(DisplayOptions& options);
bool showMessageBox(const char* caption, const char* utf8Text);
// Input and clock (win32_input.cpp).
void start(std::vector<ScriptedEvent> script, bool fromScript);
void setMouseSpeed(float factor);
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
void setVolume(int percent);
// True while a sound device plays the voices (not only the clock).
bool audioDeviceOpen();
} // namespace platform::win32
