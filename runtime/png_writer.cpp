#include "png_writer.h"

#include <vector>

#include "platform/machine.h"

bool writePng565(const char* path, const uint16_t* pixels) {
    std::vector<unsigned char> bytes;
    // Whole or not at all: whoever watches for the file never sees half of it.
    return platform::encodePng565(pixels, bytes) && platform::replaceFile(path, bytes.data(), bytes.size());
}
