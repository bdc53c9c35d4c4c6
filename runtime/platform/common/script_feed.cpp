// The input script handed out frame by frame (see script_feed.h).
#include "platform/common/script_feed.h"

#include <algorithm>

namespace platform {

void ScriptFeed::start(std::vector<ScriptedEvent> script) {
    // The stable sort keeps events of the same frame in the order the script gives them.
    std::stable_sort(script.begin(), script.end(),
                     [](const ScriptedEvent& a, const ScriptedEvent& b) { return a.frame < b.frame; });
    script_ = std::move(script);
    next_ = 0;
    frame_ = 0;
}

bool ScriptFeed::next(Event& event) {
    while (next_ < script_.size() && script_[next_].frame < frame_) ++next_;
    // One event per call; false once the current frame has no events left.
    if (next_ < script_.size() && script_[next_].frame == frame_) {
        event = script_[next_++].event;
        return true;
    }
    return false;
}

} // namespace platform
