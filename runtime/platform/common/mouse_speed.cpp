#include "platform/common/mouse_speed.h"

#include <cmath>

namespace platform {

void MouseSpeed::setFactor(float factor) {
    if (!(factor == factor)) factor = 1.0f;
    factor_ = factor < kMinMouseSpeed ? kMinMouseSpeed : factor > kMaxMouseSpeed ? kMaxMouseSpeed : factor;
}

int32_t MouseSpeed::scale(int32_t counts) {
    if (factor_ == 1.0f && carried_ == 0) return counts;
    const double total = carried_ + double(counts) * double(factor_);
    // Toward zero: what is not handed out stays carried, on either side.
    const double whole = std::trunc(total);
    carried_ = total - whole;
    if (whole > double(INT32_MAX)) return INT32_MAX;
    if (whole < double(INT32_MIN)) return INT32_MIN;
    return int32_t(whole);
}

} // namespace platform
