// Background priority on Linux: the thread's own nice value, ten steps
// below the program's (each thread has one there).
#include "platform/machine/std/background_priority.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

void useBackgroundPriority() {
    const id_t self = id_t(gettid());
    errno = 0;
    const int now = getpriority(PRIO_PROCESS, self);
    // A failure leaves the thread as it was: only its share changes, never its work.
    if (errno == 0) (void)setpriority(PRIO_PROCESS, self, now + 10);
}

} // namespace platform
