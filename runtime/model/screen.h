// The size of the frame both programs compose and show: 640 x 480 pixels.
// Every surface, clip rectangle, screen edge and window size derives from it.
#pragma once

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;
