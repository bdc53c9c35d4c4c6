// The desktop icons of the two programs, painted like the data set at every
// size of the hicolor icon theme: the game's shows the zombie on a night-sky
// badge with the hand reaching for him, the editor's the same zombie with
// the white outline of a selected part. generateAll writes them when asked
// for an icon folder.
#pragma once
#include <string>

// The sizes written, in pixels.
constexpr int kIconSizes[] = {48, 64, 128, 256};

// Writes <dir>/<n>x<n>/apps/qmx.png and qmx-editor.png for each size, with
// an alpha channel. Returns the number of files that could not be written.
int writeIcons(const std::string& dir);
