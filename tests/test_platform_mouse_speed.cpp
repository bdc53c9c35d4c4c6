// The mouse speed: counts scaled with the fraction carried from event to
// event, so that over any run the counts handed out are the whole part of
// the scaled sum, and a factor of 1 changes nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/common/mouse_speed.h"

using platform::MouseSpeed;

namespace {

// A single MouseSpeed serves the whole run, so the fraction carries from count to count.
std::vector<int> scaleAll(float factor, const std::vector<int>& counts) {
    MouseSpeed speed;
    speed.setFactor(factor);
    std::vector<int> out;
    for (int c : counts) out.push_back(speed.scale(c));
    return out;
}

} // namespace

// At 2.5, the first 1 gives 2.5, which hands out 2 and carries 0.5. The next 1 gives 2.5 + 0.5 =
// 3.0, which hands out 3 and carries nothing, so the pattern is 2, 3, 2, 3. At 0.25,
// back-and-forth moves never gather a whole count. Every case's total equals the truncated scaled
// sum of its input.
TEST(MouseSpeed, ScalesRunsWithTheFractionCarried) {
    struct Case {
        const char* name;
        float factor;
        std::vector<int> counts, expected;
    } cases[] = {
        {"1: as they came", 1.0f, {1, -3, 7, 0, -1}, {1, -3, 7, 0, -1}},
        {"0.25: single counts add up", 0.25f, {1, 1, 1, 1, 1, 1, 1, 1}, {0, 0, 0, 1, 0, 0, 0, 1}},
        {"0.25: back and forth invents nothing", 0.25f, {1, -1, 1, -1, 1, -1}, {0, 0, 0, 0, 0, 0}},
        {"0.25: a turn keeps what was gathered", 0.25f, {3, -2, -2, -3}, {0, 0, 0, -1}},
        {"0.25: the whole part of the sum, never more", 0.25f, {5, -2, -3}, {1, -1, 0}},
        {"2.5: single counts", 2.5f, {1, 1, 1, 1}, {2, 3, 2, 3}},
        {"2.5: sign changes", 2.5f, {1, -1, -1, 1}, {2, -2, -2, 2}},
        {"4: large moves", 4.0f, {100, -250}, {400, -1000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<int> out = scaleAll(c.factor, c.counts);
        EXPECT_EQ(out, c.expected);
        int in = 0, total = 0;
        for (size_t i = 0; i < out.size(); ++i) in += c.counts[i], total += out[i];
        EXPECT_EQ(total, int(std::trunc(double(in) * double(c.factor))));
    }
}

// 0 clamps to kMinMouseSpeed, 100 clamps to kMaxMouseSpeed and NaN gives 1. Then 2000000000 * 4
// would not fit in an int, and the result saturates at INT32_MAX.
TEST(MouseSpeed, FactorsOutsideTheRangeAreClamped) {
    MouseSpeed speed;
    speed.setFactor(0.0f);
    EXPECT_EQ(speed.factor(), platform::kMinMouseSpeed);
    speed.setFactor(100.0f);
    EXPECT_EQ(speed.factor(), platform::kMaxMouseSpeed);
    speed.setFactor(std::nanf(""));
    EXPECT_EQ(speed.factor(), 1.0f);
    speed.setFactor(4.0f);
    EXPECT_EQ(speed.scale(2000000000), INT32_MAX) << "no overflow";
}
