// The frame in a window's pixels (see frame_scaler.h).
#include "platform/common/frame_scaler.h"

#include <cstring>

#include "model/screen.h"

namespace platform {

namespace {
constexpr size_t kReservedOutput = 16384;

// The frame pixel under the centre of output pixel `at` of `outputs`
// across `frame` pixels; a centre right on the edge between two pixels takes
// the first. (The OpenGL renderer on llvmpipe does so for every column;
// for rows its float arithmetic goes either way, so at sizes that are no
// whole multiple up to 1 % of the pixels show a neighbour there.)
int underCentre(int at, int outputs, int frame) {
    return int((int64_t(2 * at + 1) * frame - 1) / (2 * int64_t(outputs)));
}

uint32_t widen5(uint32_t v) { return (v << 3) | (v >> 2); }

uint32_t* rowAt(void* out, int pitch, int row) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out) + int64_t(pitch) * row);
}

// Frame columns [first, end) of one frame row into the output columns that
// show them, `to` pointing at the first: whole multiples repeat each pixel,
// any other width looks its columns up.
void scaleRow(const FrameScaler& scaler, const ColourTable& colours, const uint16_t* from, int first, int end,
              uint32_t* to) {
    const int width = scaler.place.width;
    if (width == kScreenWidth) {
        for (int x = first; x < end; ++x) *to++ = colours(from[x]);
    } else if (width == 2 * kScreenWidth) {
        for (int x = first; x < end; ++x, to += 2) to[0] = to[1] = colours(from[x]);
    } else if (width % kScreenWidth == 0) {
        const int times = width / kScreenWidth;
        for (int x = first; x < end; ++x) {
            const uint32_t pixel = colours(from[x]);
            for (int i = 0; i < times; ++i) *to++ = pixel;
        }
    } else {
        for (int c = scaler.firstOutputColumn[first]; c < scaler.firstOutputColumn[end]; ++c)
            *to++ = colours(from[scaler.column[c]]);
    }
}

// For each frame pixel (and one more), the first output pixel showing it or
// one after it.
void firstOutputs(const std::vector<int>& frameOf, int frame, std::vector<int>& first) {
    const int outputs = int(frameOf.size());
    first.assign(size_t(frame) + 1, outputs);
    int output = 0;
    for (int at = 0; at <= frame; ++at) {
        while (output < outputs && frameOf[output] < at) ++output;
        first[at] = output;
    }
}
} // namespace

void buildColourTable(ColourTable& table, const PixelLayout& layout) {
    for (uint32_t byte = 0; byte < 256; ++byte) {
        // High byte: red (5 bits), the top 3 bits of green; low byte: the
        // low 3 bits of green, blue (5 bits). Green widened from 6 bits is
        // (g << 2) | (g >> 4): the top part gives bits 7-5 and 1-0, the low
        // part bits 4-2.
        const uint32_t greenTop = byte & 7, greenLow = byte >> 5;
        table.high[byte] = (widen5(byte >> 3) << layout.redShift) |
                           (((greenTop << 5) | (greenTop >> 1)) << layout.greenShift) | layout.alwaysSet;
        table.low[byte] = ((greenLow << 2) << layout.greenShift) | (widen5(byte & 31) << layout.blueShift);
    }
}

void widenBox(const ColourTable& colours, const uint16_t* frame, const FitRect& box, void* out, int pitch) {
    for (int y = 0; y < box.height; ++y) {
        const uint16_t* from = frame + size_t(box.y + y) * kScreenWidth + box.x;
        uint32_t* to = rowAt(out, pitch, y);
        for (int x = 0; x < box.width; ++x) to[x] = colours(from[x]);
    }
}

void fitScaler(FrameScaler& scaler, const FitRect& place) {
    scaler.place = place;
    scaler.column.reserve(kReservedOutput);
    scaler.row.reserve(kReservedOutput);
    scaler.column.resize(size_t(place.width > 0 ? place.width : 0));
    scaler.row.resize(size_t(place.height > 0 ? place.height : 0));
    for (int x = 0; x < place.width; ++x) scaler.column[x] = underCentre(x, place.width, kScreenWidth);
    for (int y = 0; y < place.height; ++y) scaler.row[y] = underCentre(y, place.height, kScreenHeight);
    firstOutputs(scaler.column, kScreenWidth, scaler.firstOutputColumn);
    firstOutputs(scaler.row, kScreenHeight, scaler.firstOutputRow);
}

FitRect outputBox(const FrameScaler& scaler, const FitRect& box) {
    if (scaler.firstOutputRow.empty() || box.width <= 0 || box.height <= 0) return FitRect();
    const int left = scaler.firstOutputColumn[box.x], top = scaler.firstOutputRow[box.y];
    return FitRect{left, top, scaler.firstOutputColumn[box.x + box.width] - left,
                   scaler.firstOutputRow[box.y + box.height] - top};
}

FitRect scaleBox(const FrameScaler& scaler, const ColourTable& colours, const uint16_t* frame,
                 const FitRect& box, void* out, int pitch) {
    const FitRect drawn = outputBox(scaler, box);
    const FitRect& place = scaler.place;
    for (int y = drawn.y; y < drawn.y + drawn.height; ++y) {
        uint32_t* to = rowAt(out, pitch, place.y + y) + place.x + drawn.x;
        if (y > drawn.y && scaler.row[y] == scaler.row[y - 1])
            std::memcpy(to, rowAt(out, pitch, place.y + y - 1) + place.x + drawn.x, size_t(drawn.width) * 4);
        else
            scaleRow(scaler, colours, frame + size_t(scaler.row[y]) * kScreenWidth, box.x, box.x + box.width,
                     to);
    }
    return drawn;
}

} // namespace platform
