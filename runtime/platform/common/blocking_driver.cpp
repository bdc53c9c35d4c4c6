/*
 * Repeats frame, optional idle and frame-end wait until the frame or the wait returns false.
 */
#include "platform/common/blocking_driver.h"

namespace platform {

void driveBlocking(const LoopHooks& hooks) {
    while (hooks.frame(hooks.context)) {
        if (hooks.idle) hooks.idle(hooks.context);
        if (!hooks.waitFrameEnd(hooks.context)) break;
    }
}

} // namespace platform
