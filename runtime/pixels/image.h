// A decoded picture in 8-bit RGB, as an image loader hands it over before it
// is scaled and converted to a surface's RGB565.
#pragma once
#include <cstdint>
#include <vector>

struct Image {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels; // 0x00RRGGBB, rows top to bottom
};
