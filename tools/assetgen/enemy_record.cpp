/*
 * Puts each part's tight rectangle into a Body, links it with linkBodyForEdit, and encodes it into
 * a zero-filled buffer of kEnemyFileSize bytes.
 */
#include "enemy_record.h"

#include "model/enemy_file.h"

Body linkedBody(const RenderedFigure& figure) {
    Body body{};
    // Part 0 stays as Body{} left it.
    for (int i = 1; i < kPartCount; ++i) {
        BodyPart& p = body.parts[i];
        p.srcX = float(figure.rects[i].x);
        p.srcY = float(figure.rects[i].y);
        p.width = float(figure.rects[i].w);
        p.height = float(figure.rects[i].h);
    }
    linkBodyForEdit(body);
    return body;
}

std::vector<uint8_t> enemyFileBytes(const RenderedFigure& figure) {
    std::vector<uint8_t> bytes(kEnemyFileSize);
    encodeBody(linkedBody(figure), bytes.data());
    return bytes;
}
