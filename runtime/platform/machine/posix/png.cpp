// PNG encoding of a frame with libpng.
#include <png.h>

#include "platform/machine.h"

namespace platform {

namespace {

constexpr int kWidth = 640, kHeight = 480;

// Each 5- or 6-bit channel widened to 8 bits by repeating its high bits.
void expandRow(const uint16_t* from, std::vector<png_byte>& row) {
    for (int x = 0; x < kWidth; ++x) {
        const unsigned v = from[x];
        const unsigned r = (v >> 11) & 0x1F, g = (v >> 5) & 0x3F, b = v & 0x1F;
        row[3 * x] = png_byte((r << 3) | (r >> 2));
        row[3 * x + 1] = png_byte((g << 2) | (g >> 4));
        row[3 * x + 2] = png_byte((b << 3) | (b >> 2));
    }
}

// libpng's output, gathered in memory.
void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* bytes = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    bytes->insert(bytes->end(), data, data + length);
}

} // namespace

bool encodePng565(const uint16_t* pixels, std::vector<unsigned char>& bytes) {
    bytes.clear();
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_set_write_fn(png, &bytes, appendBytes, nullptr);
    png_set_IHDR(png, info, kWidth, kHeight, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Fast rather than small: a shot is written while the game plays. Each
    // row as its difference from the row above, lightly compressed: about a
    // third of the default's time for a file about a third larger.
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_write_info(png, info);
    std::vector<png_byte> row(3 * kWidth);
    for (int y = 0; y < kHeight; ++y) {
        expandRow(pixels + y * kWidth, row);
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace platform
