// PNG encoding in the browser build, where no libpng is at hand offline: a
// plain PNG whose image data is zlib's "stored" blocks, no compression. Any
// PNG reader decodes the same pixels as from libpng's files; the replay check
// compares shots by their pixels.
#include <algorithm>
#include <array>
#include <vector>

#include "platform/machine.h"

namespace platform {

namespace {

constexpr int kWidth = 640, kHeight = 480;

uint32_t crc32(const unsigned char* data, std::size_t size, uint32_t crc = 0) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void put32(std::vector<unsigned char>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(v >> shift));
}

void chunk(std::vector<unsigned char>& out, const char type[4], const std::vector<unsigned char>& data) {
    put32(out, static_cast<uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    put32(out, crc32(&out[start], out.size() - start));
}

} // namespace

bool encodePng565(const uint16_t* pixels, std::vector<unsigned char>& png) {
    // Rows of filter byte 0 and RGB, each channel widened by repeating its high bits.
    std::vector<unsigned char> raw;
    raw.reserve(std::size_t(kHeight) * (1 + 3 * kWidth));
    for (int y = 0; y < kHeight; ++y) {
        raw.push_back(0);
        for (int x = 0; x < kWidth; ++x) {
            const unsigned v = pixels[y * kWidth + x];
            const unsigned r = (v >> 11) & 0x1F, g = (v >> 5) & 0x3F, b = v & 0x1F;
            raw.push_back(static_cast<unsigned char>((r << 3) | (r >> 2)));
            raw.push_back(static_cast<unsigned char>((g << 2) | (g >> 4)));
            raw.push_back(static_cast<unsigned char>((b << 3) | (b >> 2)));
        }
    }
    // zlib stream: header, stored blocks of at most 65535 bytes, Adler-32.
    std::vector<unsigned char> z = {0x78, 0x01};
    uint32_t a = 1, b = 0;
    for (std::size_t at = 0; at < raw.size();) {
        const std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
        z.push_back(at + n == raw.size() ? 1 : 0);
        z.push_back(static_cast<unsigned char>(n));
        z.push_back(static_cast<unsigned char>(n >> 8));
        z.push_back(static_cast<unsigned char>(~n));
        z.push_back(static_cast<unsigned char>(~n >> 8));
        z.insert(z.end(), raw.begin() + at, raw.begin() + at + n);
        for (std::size_t i = at; i < at + n; ++i) {
            a = (a + raw[i]) % 65521;
            b = (b + a) % 65521;
        }
        at += n;
    }
    put32(z, (b << 16) | a);

    png.assign({0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'});
    std::vector<unsigned char> header;
    put32(header, kWidth);
    put32(header, kHeight);
    header.insert(header.end(), {8, 2, 0, 0, 0}); // 8-bit RGB, no interlace
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", z);
    chunk(png, "IEND", {});
    return true;
}

} // namespace platform
