// Short notices over the picture and the window's title: what a program tells
// its user outside the 640x480 frame. A notice is a line of text shown for
// about two seconds; flipFrame hands the display the frame with the notices
// drawn over a copy of it, so backBuffer, the trace and every screenshot stay
// the frame alone. The editor calls these from its frame (save, load, reset,
// enemy change, unsaved work kept) and names the enemy in the window's title.
#pragma once
#include <cstdint>

#include "pixels/surface.h"

// Notices stand one per line, bottom up from the lower left corner; a
// program gives each kind of news its own line, so that one does not hide
// another.
constexpr int kNoticeLines = 3;
// How long a notice stays after it was last shown.
constexpr uint32_t kNoticeMs = 2000;

// Shows the Shift-JIS text on `line` (0 is the lowest) from now for
// kNoticeMs; showing it again keeps it on. Texts longer than a screen line
// are cut.
void showNotice(int line, const char* cp932);
// Takes the notice of `line` away at once.
void clearNotice(int line);
void clearNotices();
// The text on show on `line`, or nullptr when there is none.
const char* noticeOnShow(int line);

// Draws the notices on show over a copy of `frame` into `picture`; false
// (and `picture` untouched) when there is none.
bool composeNotices(const Surface& frame, Surface& picture);
// What the display shows for `frame`: the frame itself, or a picture of it
// with the notices over it. Called by flipFrame.
const uint16_t* presentedPixels(const Surface& frame);

// Names the window with a Shift-JIS text (the title given at start-up is the
// program's name; a program may say more in it as it runs). Calling it with
// the title on show already costs nothing.
void showWindowTitle(const char* cp932);
// The title last given to showWindowTitle (UTF-8), "" before the first.
const char* windowTitleShown();
