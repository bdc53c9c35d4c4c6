// Background work in the browser: the page runs no threads (no
// SharedArrayBuffer without cross-origin isolation), so startThread says so
// and the caller does the work itself (see platform/machine.h).
#include "platform/machine.h"

namespace platform {

Thread* startThread(void (*)(void*), void*) { return nullptr; }

void joinThread(Thread*) {}

} // namespace platform
