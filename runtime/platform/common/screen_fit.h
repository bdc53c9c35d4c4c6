// Where the 640x480 frame goes on a desktop: the picture's place in a window
// or screen of any size (letterboxed at 4:3, or at whole multiples only), and
// the window's size for the room the desktop has. SDL-free so both can be
// tested alone; the SDL display uses them when it opens, resizes and presents.
#pragma once

namespace platform {

struct FitRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// The frame's rectangle in an output of `width` x `height` pixels: as large
// as fits with its 4:3 shape kept, centred, the rest left black. With
// `wholeMultiples` only 1x, 2x, 3x... are used; an output smaller than the
// frame itself still shows all of it, shrunk to fit.
FitRect frameRect(int width, int height, bool wholeMultiples);

// The black bars around `frame` in an output of `width` x `height`: up to
// four rectangles (above, below, left, right) that with the frame cover the
// output exactly once. Their number, 0 when the frame fills the output.
int barRects(int width, int height, const FitRect& frame, FitRect bars[4]);

// The client size of the window for a whole multiple `scale` of the frame
// (0: 2, the default), within the room the desktop has for it (the usable
// area less the window's frame): the multiple is lowered until the window
// fits; where even 1x does not, the largest 4:3 size that does.
FitRect windowSize(int roomWidth, int roomHeight, int scale);

} // namespace platform
