#include "platform/common/mouse_speed.h"

#include <cmath>

namespace platform {

void MouseSpeed::setFactor(float factor) {
    if (!(factor == factor)) factor = 1.0f;
    factor_ = factor < kMinMouseSpeed ? kMinMouseSpeed : factor > kMaxMouseSpeed ? kMaxMouseSpeed : factor;
}

int32_t MouseSpeed::scale(int32_t counts) {
    if (factor_ == 1.0f && sum_ == double(handed_)) {
        // Nothing carried: every count as it came.
        sum_ += counts;
        handed_ += counts;
        return counts;
    }
    sum_ += double(counts) * double(factor_);
    // Toward zero: what is not handed out stays carried, on either side.
    const int64_t whole = int64_t(std::trunc(sum_));
    int64_t out = whole - handed_;
    if (out > INT32_MAX) out = INT32_MAX;
    if (out < INT32_MIN) out = INT32_MIN;
    handed_ += out;
    return int32_t(out);
}

} // namespace platform
