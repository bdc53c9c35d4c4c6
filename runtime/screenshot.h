// F12's screenshots: the frame shown last, written as a PNG named by the date
// and time into the "screenshots" folder of the working folder. endFrame
// names the frame shown; windowProc takes the screenshot when asked;
// releaseAll finishes the writing. The frame only copies the picture: a
// writer in the background encodes and saves it (synchronously on a machine
// without threads), so a burst of presses costs the game no frame.
#pragma once
#include <cstdint>
#include <ctime>
#include <string>

// The 640x480 frame that screenshots are taken of.
void setScreenshotSource(const uint16_t* pixels);
// Copies the frame for the writer. At most one shot waits while another is
// written: presses meanwhile are taken as that one. The writer makes the
// folder when missing and writes screenshots/<date>_<time>.png (-2, -3...
// when that name is taken); a line on stdout names the file, or one on
// stderr tells why there is none. The program goes on either way.
void saveScreenshot();
// Finishes the shot being written, then ends the writer: a shot waiting
// behind it (the tail of a burst) is dropped whole, a shot waiting alone
// (a press just before the end) is written. Later presses are ignored.
// Safe to call at any time.
void finishScreenshots();

// Writes the picture taken at `when` under the first free name of its second,
// by a call that never replaces a file (two programs saving at once never
// claim one name); `path` is the name used. False when nothing was written.
bool writeScreenshot(const uint16_t* pixels, std::time_t when, std::string& path);
