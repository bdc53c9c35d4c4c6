// Background work on a thread of its own (see platform/machine.h), for the
// machines whose C++ library has threads (Linux, Windows).
#include <thread>

#include "platform/machine.h"
#include "platform/machine/std/background_priority.h"

namespace platform {

struct Thread {
    std::thread thread;
};

Thread* startThread(void (*work)(void* context), void* context) {
    Thread* started = new Thread;
    started->thread = std::thread([work, context] {
        useBackgroundPriority();
        work(context);
    });
    return started;
}

void joinThread(Thread* thread) {
    if (!thread) return;
    thread->thread.join();
    delete thread;
}

} // namespace platform
