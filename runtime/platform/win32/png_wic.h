// PNG encoding on Windows through the Windows Imaging Component (WIC): an
// 8-bit RGB picture to the bytes of a PNG file, in memory, so that the
// caller writes them whole or not at all. Used for F12's screenshots and the
// shots of a headless run.
#pragma once
#include <cstdint>
#include <vector>

namespace platform::win32 {

// Encodes `width` x `height` pixels of 3 bytes (red, green, blue), rows top
// to bottom without padding; false when WIC cannot be had or refuses.
bool encodePngRgb(const uint8_t* rgb, int width, int height, std::vector<unsigned char>& png);

} // namespace platform::win32
