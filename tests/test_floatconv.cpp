// Float-to-pixel conversion: truncation toward zero, saturated at the int32
// range, NaN as 0, for the values a damaged enemy file can put in a part.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "model/floatconv.h"

namespace {

TEST(FloatConv, TruncatesTowardZeroAndSaturates) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double two31 = 2147483648.0;
    const struct {
        double value;
        int32_t expected;
    } cases[] = {
        {nan, 0},
        {-nan, 0},
        {std::numeric_limits<double>::signaling_NaN(), 0},
        {inf, INT32_MAX},
        {-inf, INT32_MIN},
        {two31, INT32_MAX},
        {two31 + 1, INT32_MAX},
        {two31 * 4, INT32_MAX},
        {1e300, INT32_MAX},
        {double(std::numeric_limits<float>::max()), INT32_MAX},
        {two31 - 1, INT32_MAX},
        {two31 - 1.5, INT32_MAX - 1},
        {-two31, INT32_MIN},
        {-two31 - 1, INT32_MIN},
        {-two31 * 4, INT32_MIN},
        {-1e300, INT32_MIN},
        {-two31 + 0.5, INT32_MIN + 1},
        {-0.5, 0},
        {0.5, 0},
        {-0.0, 0},
        {0.0, 0},
        {0.9999, 0},
        {-0.9999, 0},
        {1.5, 1},
        {-1.5, -1},
        {639.99f, 639},
        {-1.0, -1},
        {std::numeric_limits<double>::denorm_min(), 0},
        {-std::numeric_limits<double>::denorm_min(), 0},
    };
    for (const auto& c : cases) {
        // Through a volatile, so the compiler cannot fold the conversion of
        // a constant (which hides what the processor does with NaN).
        volatile double value = c.value;
        EXPECT_EQ(truncToInt(value), c.expected) << "value " << c.value;
    }
}

} // namespace
