// Enemy 7, the scarecrow: a carved pumpkin head under a straw hat, a red
// checked shirt, patched blue overalls, straw sticking out at the cuffs,
// brown work gloves and boots.
#include <cmath>
#include "creatures.h"
#include "part_shapes.h"

namespace {

const Rgb kPumpkin = rgb(236, 128, 30);
const Rgb kCarved = rgb(255, 226, 90);
const Rgb kStraw = rgb(226, 196, 96);
const Rgb kShirt = rgb(192, 44, 40);
const Rgb kDenim = rgb(58, 92, 150);
const Rgb kGlove = rgb(150, 104, 60);

// Draws count straw lines spread evenly over width w, centred on cx. With w = 30 and count = 6
// they are 5 apart, from cx - 12.5 to cx + 12.5. Each line leans -3, 0 or +3 as i % 3 cycles, and
// drops 9 or 13 as i alternates.
void strawTufts(cairo_t* cr, double cx, double y, double w, int count) {
    for (int i = 0; i < count; ++i) {
        const double x = cx - w / 2 + w * (i + 0.5) / count;
        cairo_move_to(cr, x, y - 4);
        cairo_line_to(cr, x + (i % 3 - 1) * 3.0, y + 9 + (i % 2) * 4);
    }
    strokeIn(cr, scaled(kStraw, 0.45), 4);
    // The same lines are traced a second time, thinner and in full straw colour, over the wider
    // dark stroke. Each tuft is left with a dark edge.
    for (int i = 0; i < count; ++i) {
        const double x = cx - w / 2 + w * (i + 0.5) / count;
        cairo_move_to(cr, x, y - 4);
        cairo_line_to(cr, x + (i % 3 - 1) * 3.0, y + 9 + (i % 2) * 4);
    }
    strokeIn(cr, kStraw, 2);
}

// Red shirt cloth with a darker check pattern, clipped to the current path.
void checked(cairo_t* cr, double x0, double x1, double y0, double y1) {
    // Expects the cloth outline as the current path. The x0..x1 and y0..y1 bounds only place the
    // stripes; the clip to the outline trims them.
    fillRound(cr, kShirt, Pt{x0, 0}, Pt{x1, 0});
    cairo_save(cr);
    // save and restore bracket the clip, so later drawing is not clipped to this shape.
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    // Stripes are 4 wide and 12 apart, starting 4 in from each edge. For example, x0 = 100 and x1
    // = 140 gives vertical stripes at 104, 116 and 128. They run 10 past each bound so the clip,
    // not the loop, sets their ends.
    for (double x = x0 + 4; x < x1; x += 12) cairo_rectangle(cr, x, y0 - 10, 4, y1 - y0 + 20);
    for (double y = y0 + 4; y < y1; y += 12) cairo_rectangle(cr, x0 - 10, y, x1 - x0 + 20, 4);
    // The 0.55 alpha lets crossing stripes overlap into a darker square, which gives the check
    // look.
    setColour(cr, rgb(90, 16, 24), 0.55);
    cairo_fill(cr);
    cairo_restore(cr);
    ink(cr, kShirt);
}

void paintHead(cairo_t* cr, const Slot& s) {
    const Box& b = s.box;
    const double cx = b.cx(), cy = b.y + b.h * 0.6;
    // The brown post starts at the pumpkin's centre and runs b.h down, so the pumpkin hides its
    // top and the torso covers its bottom.
    cairo_rectangle(cr, cx - 10, cy, 20, b.h);
    fillFlat(cr, rgb(120, 90, 50));
    ink(cr, rgb(120, 90, 50), 2);
    // The pumpkin: three overlapping lobes.
    for (int i = -1; i <= 1; ++i) ellipsePath(cr, cx + i * 14, cy, b.w * 0.26, b.h * 0.3);
    fillRound(cr, kPumpkin, Pt{cx - b.w * 0.42, 0}, Pt{cx + b.w * 0.42, 0});
    ink(cr, kPumpkin);
    for (int i = -1; i <= 1; i += 2) {
        // Two curved rib lines at ±9 from the centre bow outward to ±14 and span the lobe height.
        cairo_move_to(cr, cx + i * 9, cy - b.h * 0.27);
        cairo_curve_to(cr, cx + i * 14, cy - 6, cx + i * 14, cy + 6, cx + i * 9, cy + b.h * 0.27);
    }
    strokeIn(cr, scaled(kPumpkin, 0.6), 2);
    // Carved eyes, nose and a jagged grin, lit from inside.
    for (int side = -1; side <= 1; side += 2) {
        // The eyes are upward-pointing triangles 16 wide, one per side. The nose is a small one at
        // the centre. Both join the grin in one path.
        polygonPath(cr, {Pt{cx + side * 6, cy - 4}, Pt{cx + side * 22, cy - 4}, Pt{cx + side * 14, cy - 16}});
    }
    polygonPath(cr, {Pt{cx - 4, cy + 4}, Pt{cx + 4, cy + 4}, Pt{cx, cy - 2}});
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - 24, cy + 8);
    raggedEdge(cr, cx - 20, cx + 20, cy + 11, 3, 6);
    cairo_line_to(cr, cx + 24, cy + 8);
    cairo_curve_to(cr, cx + 14, cy + 24, cx - 14, cy + 24, cx - 24, cy + 8);
    cairo_close_path(cr);
    // The one vertical ramp spans from the eye tops (cy - 16) to the grin's lowest curve (cy +
    // 24). All cut-outs glow yellow at the top and orange at the bottom.
    fillRamp(cr, kCarved, rgb(240, 150, 40), Pt{0, cy - 16}, Pt{0, cy + 24});
    ink(cr, kPumpkin, 2);
    // Straw hat with a band.
    const double hy = cy - b.h * 0.28;
    ellipsePath(cr, cx, hy, b.w * 0.49, 7);
    fillRound(cr, kStraw, Pt{double(b.x), 0}, Pt{double(b.right()), 0});
    ink(cr, kStraw);
    // The crown runs from b.y + 4 to 2 below hy, so it covers the brim's middle. The purple band
    // sits 4 to 10 above hy on it.
    roundRectPath(cr, cx - 22, b.y + 4.0, 44, hy - b.y - 2, 8);
    fillRound(cr, kStraw, Pt{cx - 22, 0}, Pt{cx + 22, 0});
    ink(cr, kStraw);
    cairo_rectangle(cr, cx - 22, hy - 10, 44, 6);
    fillFlat(cr, rgb(110, 60, 120));
    ink(cr, rgb(110, 60, 120), 1.5);
}

void paintTorso(cairo_t* cr, const Slot& s) {
    const Box& b = s.box;
    const double cx = b.cx(), t = b.y;
    // The shirt is six points, with a narrow collar 6 above the slot and wide shoulders at t + 8.
    // It reaches 6 below the slot so it overlaps the hips.
    polygonPath(
        cr, {Pt{cx - 18, t - 6}, Pt{cx + 18, t - 6}, Pt{b.right() - 1.0, t + 8},
             Pt{b.right() - 4.0, b.bottom() + 6.0}, Pt{b.x + 4.0, b.bottom() + 6.0}, Pt{b.x + 1.0, t + 8}});
    checked(cr, b.x, b.right(), t, b.bottom());
    // Overall bib with straps and buttons.
    roundRectPath(cr, cx - 30, t + 50, 60, b.h, 4);
    fillRound(cr, kDenim, Pt{cx - 30, 0}, Pt{cx + 30, 0});
    ink(cr, kDenim);
    for (int side = -1; side <= 1; side += 2) {
        // Each strap is a slanted quad from the bib's top corner, at 22 to 30 out, up to the
        // shoulder, at 30 to 40 out.
        polygonPath(cr, {Pt{cx + side * 22, t + 52}, Pt{cx + side * 30, t + 52}, Pt{cx + side * 40, t + 2},
                         Pt{cx + side * 30, t + 2}});
        fillFlat(cr, kDenim);
        ink(cr, kDenim, 2);
        ellipsePath(cr, cx + side * 24, t + 58, 4, 4);
        fillFlat(cr, kStraw);
        ink(cr, kStraw, 1.5);
    }
    // A patch and straw poking out of the collar.
    cairo_rectangle(cr, cx - 12, t + 74, 20, 16);
    fillFlat(cr, rgb(110, 170, 80));
    ink(cr, rgb(110, 170, 80), 2);
    // Stitches run along the patch's top edge only, 20 wide.
    stitches(cr, Pt{cx - 12, t + 74}, Pt{cx + 8, t + 74}, 4, rgb(40, 40, 40));
    // The tufts are drawn last so the straw sits over the shirt collar and the straps.
    strawTufts(cr, cx, t + 2, 30, 6);
}

void paintHips(cairo_t* cr, const Slot& s) {
    const Box& b = s.box;
    // The rectangle extends 6 above and 6 below the box, so it overlaps the bib above and the legs
    // below.
    cairo_rectangle(cr, b.x + 4, b.y - 6, b.w - 8, b.h + 12);
    fillRound(cr, kDenim, Pt{double(b.x), 0}, Pt{double(b.right()), 0});
    ink(cr, kDenim);
    cairo_move_to(cr, b.cx(), b.y + 6.0);
    cairo_line_to(cr, b.cx(), b.bottom() + 0.0);
    strokeIn(cr, scaled(kDenim, 0.5), 2);
    // A darker pocket patch sits on the left side.
    roundRectPath(cr, b.x + 12, b.y + 6, 22, 18, 3);
    fillFlat(cr, scaled(kDenim, 0.85));
    ink(cr, kDenim, 1.5);
}

void paintArm(cairo_t* cr, const Slot& s) {
    // The sleeve starts 45% of the arm thickness below the shoulder point and ends 8 short of the
    // bottom, where the straw cuff tufts stick out.
    limbPath(cr, Pt{s.top.x, s.top.y + s.thick * 0.45}, Pt{s.bottom.x, s.bottom.y - 8}, s.thick,
             s.thick * 0.9);
    checked(cr, s.bottom.x - s.thick / 2, s.top.x + s.thick / 2, s.top.y, s.bottom.y);
    strawTufts(cr, s.bottom.x, s.bottom.y - 6, s.thick * 0.8, 5);
    // Only the slot with its left flag set gets the light patch.
    if (s.left) {
        cairo_rectangle(cr, s.top.x - 8, s.top.y + 40, 16, 14);
        fillFlat(cr, rgb(230, 200, 120));
        ink(cr, rgb(230, 200, 120), 2);
    }
}

void paintHand(cairo_t* cr, const Slot& s) { drawHangingHand(cr, s, kGlove, 4, false, kGlove); }

void paintLeg(cairo_t* cr, const Slot& s) {
    // The leg reaches 10 past both ends so it overlaps the hips and the boot.
    limbPath(cr, Pt{s.top.x, s.top.y - 10}, Pt{s.bottom.x, s.bottom.y + 10}, s.thick, s.thick * 0.9);
    fillRound(cr, kDenim, Pt{s.top.x - s.thick / 2, 0}, Pt{s.top.x + s.thick / 2, 0});
    ink(cr, kDenim);
    const Pt knee{(s.top.x + s.bottom.x) / 2, (s.top.y + s.bottom.y) / 2};
    cairo_rectangle(cr, knee.x - 10, knee.y - 8, 18, 18);
    // The knee patch colour depends on the slot's left flag, so the two legs differ.
    fillFlat(cr, s.left ? rgb(200, 170, 70) : rgb(170, 60, 60));
    ink(cr, kDenim, 2);
    // The cuff band is the bottom 10 units of the leg, 90% of its thickness wide.
    cairo_rectangle(cr, s.bottom.x - s.thick * 0.45, s.bottom.y - 10, s.thick * 0.9, 10);
    fillFlat(cr, scaled(kDenim, 0.8));
    ink(cr, kDenim, 2);
}

void paintFoot(cairo_t* cr, const Slot& s) {
    drawShoe(cr, s, s.box.w * 0.5, rgb(112, 74, 44), rgb(60, 44, 36));
}

Proportions scarecrowShape() {
    Proportions p;
    p.cx = 200;
    p.headW = 96, p.headH = 96;
    p.torsoW = 108, p.torsoH = 116;
    p.hipsW = 96, p.hipsH = 32;
    p.armW = 30, p.armH = 112, p.armSpread = 18, p.shoulderDrop = 6;
    p.handW = 42, p.handH = 44;
    p.legW = 36, p.legH = 118, p.legGap = 6, p.legSpread = 8;
    p.footW = 60, p.footH = 28, p.footOut = 10;
    return p;
}

} // namespace

// Lists the scarecrow's painters in the same head-to-foot order as the other creatures.
const Creature kCreatureScarecrow = {"scarecrow", scarecrowShape(), paintHead, paintTorso, paintHips,
                                     paintArm,    paintHand,        paintLeg,  paintFoot};
