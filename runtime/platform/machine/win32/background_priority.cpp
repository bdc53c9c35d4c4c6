// Background priority on Windows: the thread below normal.
#include "platform/machine/std/background_priority.h"

#include <windows.h>

namespace platform {

void useBackgroundPriority() { SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_BELOW_NORMAL); }

} // namespace platform
