// The byte image of an uncompressed 24-bit BMP file (a 40-byte info header,
// bottom-up rows padded to 4 bytes), the one picture format of the data set.
// The data generator writes every picture with it, the tests their small ones.
#pragma once
#include <cstdint>
#include <vector>

// `rgb` holds width x height pixels as red, green, blue bytes, top row first.
std::vector<uint8_t> encodeBmp24(int width, int height, const uint8_t* rgb);
