#include "platform/common/blocking_driver.h"

namespace platform {

void driveBlocking(const LoopHooks& hooks) {
    while (hooks.frame(hooks.context) && hooks.waitFrameEnd(hooks.context)) {
    }
}

} // namespace platform
