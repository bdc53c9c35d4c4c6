// The input script handed out frame by frame: the events of frame F become
// due once frame F begins, in file order. Both backends feed from it: the
// headless one always, the SDL one when it replays a script in the window.
// SDL-free so it can be tested alone.
#pragma once
#include <cstddef>
#include <vector>

#include "platform/platform.h"

namespace platform {

class ScriptFeed {
public:
    // Starts over at frame 0 with the script (sorted by frame here, file
    // order kept within a frame).
    void start(std::vector<ScriptedEvent> script);
    // The next event due in the current frame; false when there is none.
    // Events of frames already gone can no longer be handed out.
    bool next(Event& event);
    // The next frame begins; its events become due.
    void nextFrame() { ++frame_; }

private:
    std::vector<ScriptedEvent> script_;
    std::size_t next_ = 0;
    int frame_ = 0;
};

} // namespace platform
