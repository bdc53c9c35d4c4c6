// The player's mouse speed: raw device counts times a factor, before they
// become device events. The fraction each event leaves is carried to the
// next on the same axis, so slow movement adds up instead of being lost and
// no count is made up: over any run of events the counts handed out are the
// whole part of the scaled sum. A factor of 1 hands every count out as it
// came. The backends scale their relative motion with it (one per axis).
#pragma once
#include <cstdint>

namespace platform {

// The factors a player may choose; values outside are clamped.
constexpr float kMinMouseSpeed = 0.25f, kMaxMouseSpeed = 4.0f;

class MouseSpeed {
public:
    // The factor, clamped (NaN counts as 1); the carried fraction is kept.
    void setFactor(float factor);
    float factor() const { return factor_; }
    // The counts to hand out for `counts` raw counts.
    int32_t scale(int32_t counts);
    // Forgets the carried fraction (motion dropped on a focus change).
    void reset() { sum_ = 0, handed_ = 0; }

private:
    float factor_ = 1.0f;
    double sum_ = 0;     // the scaled counts since the start or the reset
    int64_t handed_ = 0; // the counts handed out of it: its whole part
};

} // namespace platform
