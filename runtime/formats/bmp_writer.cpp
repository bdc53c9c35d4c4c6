#include "formats/bmp_writer.h"

#include <cstddef>

#include "formats/le_bytes.h"

std::vector<uint8_t> encodeBmp24(int width, int height, const uint8_t* rgb) {
    const uint32_t rowBytes = (static_cast<uint32_t>(width) * 3 + 3) & ~3u;
    const uint32_t pixelBytes = rowBytes * static_cast<uint32_t>(height);
    const uint32_t headerBytes = 14 + 40;
    std::vector<uint8_t> out;
    out.reserve(headerBytes + pixelBytes);

    // File header.
    out.push_back('B');
    out.push_back('M');
    appendLe32(out, headerBytes + pixelBytes);
    appendLe32(out, 0); // two reserved words
    appendLe32(out, headerBytes);
    // Info header.
    appendLe32(out, 40);
    appendLe32(out, static_cast<uint32_t>(width));
    appendLe32(out, static_cast<uint32_t>(height)); // positive: bottom row first
    appendLe16(out, 1);                             // planes
    appendLe16(out, 24);                            // bits per pixel
    appendLe32(out, 0);                             // BI_RGB, no compression
    appendLe32(out, pixelBytes);
    appendLe32(out, 2835); // 72 dpi, horizontally and vertically
    appendLe32(out, 2835);
    appendLe32(out, 0); // colours used
    appendLe32(out, 0); // important colours

    for (int y = height - 1; y >= 0; --y) {
        const uint8_t* row = rgb + static_cast<std::size_t>(y) * width * 3;
        for (int x = 0; x < width; ++x) {
            out.push_back(row[3 * x + 2]); // stored as blue, green, red
            out.push_back(row[3 * x + 1]);
            out.push_back(row[3 * x]);
        }
        for (uint32_t pad = static_cast<uint32_t>(width) * 3; pad < rowBytes; ++pad) out.push_back(0);
    }
    return out;
}
