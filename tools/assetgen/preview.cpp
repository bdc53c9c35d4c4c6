#include "preview.h"

#include "enemy_record.h"

// Copies each part's non-black sheet pixels onto a copy of the ground, at the place the linked
// body gives that part. Parts are drawn from the last index down to 1, so lower indices end up on
// top; part 0 is never drawn. Pixels that fall outside the ground are dropped.
Image linkedFigureOver(const Image& ground, const RenderedFigure& figure) {
    Image out = ground;
    // Each part where the linked figure puts it at the start of a stage.
    const Body body = linkedBody(figure);
    for (int part = kPartCount - 1; part >= 1; --part) {
        const Rect& r = figure.rects[part];
        const BodyPart at = resolvePart(body, body.parts[part]);
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) {
                // The pixel's offset inside its rectangle is added to the resolved position, which
                // is truncated to whole pixels.
                const int dx = int(at.x) + x - r.x, dy = int(at.y) + y - r.y;
                if (figure.sheet.isBlack(x, y) || dx < 0 || dy < 0 || dx >= out.width || dy >= out.height)
                    continue;
                const uint8_t* src = figure.sheet.at(x, y);
                uint8_t* dst = out.at(dx, dy);
                dst[0] = src[0], dst[1] = src[1], dst[2] = src[2];
            }
    }
    return out;
}
