// Lowers the calling thread's share of the processor below the program's
// other threads, so background work never delays a frame. One per machine
// that runs threads; called by a started thread before its work.
#pragma once

namespace platform {
void useBackgroundPriority();
}
