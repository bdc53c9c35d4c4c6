// The parts of the SDL backend, shared by its files (display, events, audio,
// message box) and put together into its record by sdl_backend.cpp. SDL-free:
// each file keeps SDL to itself.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace platform::sdl {
bool openDisplay(const DisplayOptions& options, std::string& error);
void presentFrame(const uint16_t* pixels);
void setTitle(const char* title);
// The display's side of focus and keys (sdl_display.cpp), for sdl_events.cpp.
void redrawWindow();
void toggleFullscreen();
void captureMouse(bool captured);
// The events' side (sdl_events.cpp).
void start(std::vector<ScriptedEvent> script, bool fromScript);
bool replaying();
bool paused();
void frameSeen();
void beginNextFrame();
void resetInput();
bool showMessageBox(const char* caption, const char* text);
void closeDisplay();
bool waitEvent(Event& event, uint32_t timeoutMs);
uint32_t ticks();
bool openAudio(int voiceCount);
bool loadVoice(int index, const PcmFormat& format, const unsigned char* data, std::size_t size);
bool playVoice(int index);
void closeAudio();
} // namespace platform::sdl
