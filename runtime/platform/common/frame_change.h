// Where a frame differs from the frame on show: per band of rows, the
// smallest box that holds every changed pixel of the band. The SDL display
// (sdl_display.cpp) keeps a copy of the frame on show and draws only these
// boxes; a frame equal to it costs the comparison alone. SDL-free.
#pragma once
#include <cstdint>

#include "platform/common/screen_fit.h"

namespace platform {

// Bands of 30 rows: the figure, the hand and what flies about change a few
// columns of many rows; a box per band keeps what is drawn to about a fifth
// of the frame in play, where one box for the whole frame would be most of
// it.
constexpr int kChangeBandRows = 30;
constexpr int kChangeBands = 480 / kChangeBandRows;

// The boxes (frame pixels, top to bottom, at most one a band) in which
// `frame` differs from `shown`; their number, 0 when the frames are equal.
int changedBoxes(const uint16_t* shown, const uint16_t* frame, FitRect boxes[kChangeBands]);

// Copies the boxes of `frame` into `shown`.
void copyBoxes(uint16_t* shown, const uint16_t* frame, const FitRect* boxes, int count);

} // namespace platform
