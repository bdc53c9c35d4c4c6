// Enemy 5, the clown: white face, red nose and grin, tufts of orange hair,
// a purple and yellow suit with pompom buttons, a ruff, baggy striped
// trousers, white gloves and huge red shoes.
#include <cmath>
#include "creatures.h"
#include "part_shapes.h"

namespace {

const Rgb kFace = rgb(246, 242, 236);
const Rgb kHair = rgb(244, 110, 30);
const Rgb kPurple = rgb(126, 70, 176);
const Rgb kYellow = rgb(246, 206, 52);
const Rgb kRed = rgb(222, 40, 44);
const Rgb kGreen = rgb(60, 170, 90);

// The face centre sits at 48% of the box height rather than half, which leaves room above it for
// the hat. The neck is drawn first so that everything after it covers its top.
void paintHead(cairo_t* cr, const Slot& s) {
    const Box& b = s.box;
    const double cx = b.cx(), cy = b.y + b.h * 0.48;
    drawNeck(cr, s, 22, cy, kFace);
    // Hair tufts on both sides, then the round face.
    for (int side = -1; side <= 1; side += 2) {
        for (int i = 0; i < 3; ++i) {
            // Three tufts per side step 4 further out and 12 lower each. For a box 96 wide, their
            // centres sit 32.6, 36.6 and 40.6 from the middle. They pile up in one path, so the
            // fill and outline below treat the whole side as one shape.
            ellipsePath(cr, cx + side * (b.w * 0.34 + i * 4), cy - 14 + i * 12, 14, 11);
        }
        // fillRound is given the tuft cluster's outer and inner x, at y 0, as its two points.
        fillRound(cr, kHair, Pt{cx + side * b.w * 0.5, 0}, Pt{cx + side * b.w * 0.2, 0});
        ink(cr, kHair);
    }
    // The face goes on after the hair, so it covers the inner ends of the tufts.
    ellipsePath(cr, cx, cy, b.w * 0.33, b.h * 0.38);
    fillRound(cr, kFace, Pt{cx - b.w * 0.33, 0}, Pt{cx + b.w * 0.33, 0});
    ink(cr, kFace);
    // A tiny hat.
    polygonPath(cr, {Pt{cx - 14, cy - b.h * 0.33}, Pt{cx + 14, cy - b.h * 0.33}, Pt{cx + 4, b.y + 2.0}});
    fillRound(cr, kGreen, Pt{cx - 14, 0}, Pt{cx + 14, 0});
    ink(cr, kGreen);
    ellipsePath(cr, cx + 4, b.y + 4.0, 5, 5);
    fillFlat(cr, kYellow);
    ink(cr, kYellow, 1.5);
    // Diamond eyes, red nose, wide red grin.
    for (int side = -1; side <= 1; side += 2) {
        const double ex = cx + side * 11, ey = cy - 6;
        // Each eye is a diamond 12 wide and 22 tall, centred 11 either side of the middle and 6
        // above the face centre.
        polygonPath(cr, {Pt{ex, ey - 11}, Pt{ex + 6, ey}, Pt{ex, ey + 11}, Pt{ex - 6, ey}});
        fillFlat(cr, rgb(70, 130, 220));
        // Clearing the path here keeps the diamond from joining the pupil's ellipse. The clear
        // after the pupil does the same for the other eye's diamond.
        cairo_new_path(cr);
        ellipsePath(cr, ex, ey, 2.5, 3);
        fillFlat(cr, rgb(30, 20, 40));
        cairo_new_path(cr);
    }
    // The grin's two curves share their end points, 20 either side and 12 below centre. The lower
    // lip bows to cy+30 at its control points and the upper one only to cy+20, which leaves a
    // crescent.
    cairo_move_to(cr, cx - 20, cy + 12);
    cairo_curve_to(cr, cx - 10, cy + 30, cx + 10, cy + 30, cx + 20, cy + 12);
    cairo_curve_to(cr, cx + 10, cy + 20, cx - 10, cy + 20, cx - 20, cy + 12);
    fillFlat(cr, kRed);
    ink(cr, kRed, 2);
    // The nose is drawn after the grin and overlaps its top edge. It sits between the eyes and the
    // mouth.
    ellipsePath(cr, cx, cy + 6, 8, 8);
    fillRound(cr, kRed, Pt{cx - 8, 0}, Pt{cx + 8, 0});
    ink(cr, kRed, 2);
}

void pompom(cairo_t* cr, double x, double y, Rgb c) {
    ellipsePath(cr, x, y, 7, 7);
    fillRound(cr, c, Pt{x - 7, 0}, Pt{x + 7, 0});
    ink(cr, c, 2);
}

void paintTorso(cairo_t* cr, const Slot& s) {
    const Box& b = s.box;
    const double cx = b.cx(), t = b.y;
    // The suit: purple on the right half, yellow on the left half.
    for (int side = -1; side <= 1; side += 2) {
        // Side -1 builds the panel from the centre line out to the left edge b.x+1 and fills it
        // purple. Side +1 reaches to the right edge and fills it yellow. Each panel starts 4 above
        // the box at the centre and runs 6 past its bottom.
        const double outer = side < 0 ? b.x + 1.0 : b.right() - 1.0;
        polygonPath(
            cr, {Pt{cx, t - 4}, Pt{outer, t + 10}, Pt{outer, b.bottom() + 6.0}, Pt{cx, b.bottom() + 6.0}});
        const Rgb c = side < 0 ? kPurple : kYellow;
        fillRound(cr, c, Pt{double(b.x), 0}, Pt{double(b.right()), 0});
        ink(cr, c);
    }
    // Ruff collar: a ring of white scallops.
    for (int i = 0; i < 7; ++i) {
        const double x = cx - 36 + i * 12;
        // Seven scallops sit 12 apart, from cx-36 to cx+36. The abs(i-3)*1.5 term drops the outer
        // ones, so the middle one sits at t+10 and the two ends at t+14.5.
        ellipsePath(cr, x, t + 10 + std::abs(i - 3) * 1.5, 9, 10);
    }
    // The fill span of ±44 roughly matches the outermost scallops, whose edges reach 36+9 = 45
    // from the centre.
    fillRound(cr, kFace, Pt{cx - 44, 0}, Pt{cx + 44, 0});
    ink(cr, kFace, 2.5);
    // Three buttons run down the centre line, 24 apart.
    pompom(cr, cx, t + 42, kRed);
    pompom(cr, cx, t + 66, kGreen);
    pompom(cr, cx, t + 90, rgb(70, 130, 220));
    // Polka dots.
    const Pt dots[4] = {{-34, 50}, {-24, 86}, {30, 58}, {34, 96}};
    // All four dots join one path and take a single flat fill with no outline. The following
    // cairo_new_path clears whatever is left.
    for (const Pt& d : dots) ellipsePath(cr, cx + d.x, t + d.y, 5, 5);
    fillFlat(cr, kFace);
    cairo_new_path(cr);
}

void paintHips(cairo_t* cr, const Slot& s) {
    const Box& b = s.box;
    // The green base starts 4 above the box and runs 6 below it, so it tucks under the torso and
    // over the legs.
    cairo_rectangle(cr, b.x + 2, b.y - 4, b.w - 4, b.h + 10);
    fillRound(cr, kGreen, Pt{double(b.x), 0}, Pt{double(b.right()), 0});
    ink(cr, kGreen);
    // The red waistband is the top 10 of the box.
    cairo_rectangle(cr, b.x + 2, b.y, b.w - 4, 10);
    fillFlat(cr, kRed);
    ink(cr, kRed, 2);
    // Stripes start 14 in and repeat every 16, as long as x stays below right-4. A box 110 wide
    // gets six, at 14, 30, 46, 62, 78 and 94. Each starts under the waistband and is b.h tall.
    for (double x = b.x + 14; x < b.right() - 4; x += 16) cairo_rectangle(cr, x, b.y + 10, 7, b.h);
    fillFlat(cr, kYellow);
    cairo_new_path(cr);
}

void paintArm(cairo_t* cr, const Slot& s) {
    // Puffy sleeve in the colour of its side, with a frill at the cuff.
    const Rgb c = s.left ? kYellow : kPurple;
    // The sleeve starts 0.45 thick below the shoulder point and stops 8 short of the wrist. Its
    // width tapers from thick to 0.9 thick.
    drawLimb(cr, Pt{s.top.x, s.top.y + s.thick * 0.45}, Pt{s.bottom.x, s.bottom.y - 8}, s.thick,
             s.thick * 0.9, c);
    // Four frill circles of radius 5.5 are centred at -12, -4, +4 and +12 from the wrist x. They
    // join one path for a single fill and outline.
    for (int i = 0; i < 4; ++i) ellipsePath(cr, s.bottom.x - 12 + i * 8, s.bottom.y - 3, 5.5, 5.5);
    fillRound(cr, kFace, Pt{s.bottom.x - 16, 0}, Pt{s.bottom.x + 16, 0});
    ink(cr, kFace, 2);
    ellipsePath(cr, s.top.x, s.top.y + 40, 5, 5);
    fillFlat(cr, s.left ? kPurple : kYellow);
    cairo_new_path(cr);
}

void paintHand(cairo_t* cr, const Slot& s) { drawHangingHand(cr, s, kFace, 4, false, kFace); }

void paintLeg(cairo_t* cr, const Slot& s) {
    // Baggy trousers, wide at the ankle, with yellow stripes.
    polygonPath(cr, {Pt{s.top.x - s.thick / 2, s.top.y - 6}, Pt{s.top.x + s.thick / 2, s.top.y - 6},
                     Pt{s.bottom.x + s.thick * 0.55, s.bottom.y + 6},
                     Pt{s.bottom.x - s.thick * 0.7, s.bottom.y + 6}});
    fillRound(cr, kGreen, Pt{s.top.x - s.thick / 2, 0}, Pt{s.top.x + s.thick / 2, 0});
    ink(cr, kGreen);
    for (int i = 0; i < 2; ++i) {
        // f is -0.2 then +0.2. For thick 44, the stripes start 8.8 either side of the hip centre
        // and spread to 11.44 either side at the ankle, because of the factor 1.3.
        const double f = -0.2 + i * 0.4;
        cairo_move_to(cr, s.top.x + s.thick * f, s.top.y);
        cairo_line_to(cr, s.bottom.x + s.thick * f * 1.3, s.bottom.y);
    }
    strokeIn(cr, kYellow, 5);
}

void paintFoot(cairo_t* cr, const Slot& s) {
    const Box& b = s.box;
    const double ax = s.top.x;
    // A white sock block 24 wide straddles the ankle x and starts 4 above the foot box. It is
    // drawn first so the shoe covers its bottom.
    cairo_rectangle(cr, ax - 12, b.y - 4, 24, 14);
    fillFlat(cr, rgb(240, 240, 240));
    ink(cr, rgb(240, 240, 240), 2);
    // A huge round shoe reaching far outward.
    ellipsePath(cr, b.cx() - 2, b.bottom() - b.h * 0.42, b.w * 0.49, b.h * 0.44);
    fillRound(cr, kRed, Pt{double(b.x), 0}, Pt{double(b.right()), 0});
    ink(cr, kRed);
    ellipsePath(cr, b.x + b.w * 0.28, b.bottom() - b.h * 0.62, 8, 5);
    fillFlat(cr, tinted(kRed, 0.5));
    cairo_new_path(cr);
    // A dark sole strip 6 tall runs 5 above to 1 below the box bottom, inset 6 at each end.
    cairo_rectangle(cr, b.x + 6, b.bottom() - 5, b.w - 12, 6);
    fillFlat(cr, rgb(90, 40, 30));
    cairo_new_path(cr);
}

// These values set the clown's cx and the width and height of each part. Limbs also get spread and
// gap values, and the feet get an outward offset.
Proportions clownShape() {
    Proportions p;
    p.cx = 210;
    p.headW = 96, p.headH = 86;
    p.torsoW = 116, p.torsoH = 118;
    p.hipsW = 110, p.hipsH = 30;
    p.armW = 34, p.armH = 114, p.armSpread = 10;
    p.handW = 44, p.handH = 44;
    p.legW = 44, p.legH = 116, p.legGap = 4, p.legSpread = 12;
    p.footW = 84, p.footH = 34, p.footOut = 18;
    return p;
}

} // namespace

// The fields go in this order: the name, the proportions, then head, torso, hips, arm, hand, leg
// and foot painters. clownShape() runs during dynamic initialisation, so a global in another file
// that reads this object in its own initialiser depends on initialisation order.
const Creature kCreatureClown = {"clown",  clownShape(), paintHead, paintTorso, paintHips,
                                 paintArm, paintHand,    paintLeg,  paintFoot};
