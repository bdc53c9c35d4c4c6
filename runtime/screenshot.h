// F12's screenshots: the frame shown last, written as a PNG named by the date
// and time into the "screenshots" folder of the working folder. endFrame
// names the frame shown; windowProc takes the screenshot when asked.
#pragma once
#include <cstdint>

// The 640x480 frame that screenshots are taken of.
void setScreenshotSource(const uint16_t* pixels);
// Writes it (making the folder when missing) to screenshots/<date>_<time>.png,
// with -2, -3... when that name is taken; a line on stdout names the file, or
// one on stderr tells why there is none. The program goes on either way.
void saveScreenshot();
