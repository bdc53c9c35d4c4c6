// The SDL backend's record: the Linux desktop's window, input, clock and
// audio (sdl_display, sdl_events, sdl_audio, sdl_message_box).
#include "platform/common/blocking_driver.h"
#include "platform/sdl/sdl_parts.h"

namespace platform {

extern const Backend sdlBackend = {
    "sdl",
    true,
    sdl::start,
    sdl::openDisplay,
    sdl::presentFrame,
    sdl::setTitle,
    sdl::paused,
    sdl::frameSeen,
    sdl::waitEvent,
    sdl::ticks,
    sdl::beginNextFrame,
    sdl::showMessageBox,
    sdl::closeDisplay,
    sdl::openAudio,
    sdl::loadVoice,
    sdl::playVoice,
    sdl::closeAudio,
    driveBlocking,
};

} // namespace platform
