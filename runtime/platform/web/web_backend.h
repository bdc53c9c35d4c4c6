// The browser backend's functions (web_display.cpp, web_input.cpp,
// web_audio.cpp, web_backend.cpp), for its record in web_backend.cpp. The page's JavaScript
// (qmx_web.js) owns the canvas, the listeners and Web Audio; these files
// hand it frames and voices and take its events.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace platform::web {
bool openDisplay(const DisplayOptions& options, std::string& error);
void presentFrame(const uint16_t* pixels);
void closeDisplay();
bool showMessageBox(const char* caption, const char* text);
void setTitle(const char* title);
void drive(const LoopHooks& hooks);

void start(std::vector<ScriptedEvent> script, bool fromScript);
void setMouseSpeed(float factor);
bool paused();
void frameSeen();
bool waitEvent(Event& event, uint32_t timeoutMs);
uint32_t ticks();
void beginNextFrame();

bool openAudio(int voiceCount);
bool loadVoice(int index, const PcmFormat& format, const unsigned char* data, std::size_t size);
bool playVoice(int index);
void setVolume(int percent);
void closeAudio();
} // namespace platform::web
