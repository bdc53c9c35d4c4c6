// Enemy 6, the mummy: wrapped head to toe in sand-coloured bandages with
// dark gaps, loose trailing ends and green glowing eyes.
#include <cmath>
#include "creatures.h"
#include "noise.h"
#include "part_shapes.h"

namespace {

const Rgb kLinen = rgb(214, 198, 156);
const Rgb kGap = rgb(74, 58, 44);
const Rgb kGlow = rgb(140, 250, 120);

// Fills the current path with linen and lays slanted wraps across it,
// clipped to the path. `seed` varies the wraps from part to part.
void wrap(cairo_t* cr, double x0, double x1, double y0, double y1, uint32_t seed) {
    // The body is filled before the clip, so the whole shape gets its linen base even where no
    // wrap line lands.
    fillRound(cr, kLinen, Pt{x0, 0}, Pt{x1, 0});
    cairo_save(cr);
    // The clip uses the preserve form, which keeps the path for the outline after restore. The
    // save/restore pair scopes the clip to the wrap strokes.
    cairo_clip_preserve(cr);
    Noise rng(seed);
    // Lines run from 10 above y0 to 10 below y1, 7 to 11 apart. A span of 0 to 100 gives roughly
    // 11 to 17 wraps. The 10 of margin, plus the 4 of overshoot in x, stops tilted lines from
    // leaving bare corners inside the clip.
    for (double y = y0 - 10; y < y1 + 10; y += rng.range(7, 11)) {
        // Each line tilts by up to ±6. Its two ends move in opposite directions, so the slope
        // changes from wrap to wrap.
        const double tilt = rng.range(-6, 6);
        cairo_move_to(cr, x0 - 4, y - tilt);
        cairo_line_to(cr, x1 + 4, y + tilt);
    }
    strokeIn(cr, kGap, 1.6);
    cairo_restore(cr);
    ink(cr, kLinen);
}

void loose(cairo_t* cr, Pt from, Pt to) {
    // A loose end is a short strip 7 thick at its root, tapering to 5. Unlike the body parts, its
    // fill uses the strip's real end points.
    limbPath(cr, from, to, 7, 5);
    fillRound(cr, tinted(kLinen, 0.1), from, to);
    ink(cr, kLinen, 2);
}

void paintHead(cairo_t* cr, const Slot& s) {
    const Box& b = s.box;
    const double cx = b.cx();
    // The neck rectangle starts at 60% of the head height and is b.h tall, so it reaches well
    // below the box. Its wraps are laid only over the neck's y range.
    cairo_rectangle(cr, cx - 13, b.y + b.h * 0.6, 26, b.h);
    wrap(cr, cx - 13, cx + 13, b.y + b.h * 0.6, b.bottom(), 11);
    ellipsePath(cr, cx, b.y + b.h * 0.44, b.w * 0.4, b.h * 0.42);
    // The head is wrapped over the whole box height with its own seed, so its wraps don't line up
    // with the neck's.
    wrap(cr, cx - b.w * 0.4, cx + b.w * 0.4, b.y, b.bottom(), 12);
    // One dark eye band with two green eyes.
    const double ey = b.y + b.h * 0.42;
    // The eye band is 68% of the head width and 14 tall, centred 42% down. The eyes sit 11 either
    // side of the middle.
    roundRectPath(cr, cx - b.w * 0.34, ey - 7, b.w * 0.68, 14, 6);
    fillFlat(cr, kGap);
    cairo_new_path(cr);
    for (int side = -1; side <= 1; side += 2) {
        ellipsePath(cr, cx + side * 11, ey, 5, 3.5);
        fillFlat(cr, kGlow);
        cairo_new_path(cr);
    }
    // The loose end hangs from the right side of the head, from 0.3 to 0.47 of the width out.
    loose(cr, Pt{cx + b.w * 0.3, b.y + 18.0}, Pt{cx + b.w * 0.47, b.y + 40.0});
}

void paintTorso(cairo_t* cr, const Slot& s) {
    const Box& b = s.box;
    const double cx = b.cx(), t = b.y;
    // Eight points trace the body: a narrow neck 40 wide, 6 above the box, then wide shoulders and
    // a waist tapering to 14 in at 6 below the box.
    polygonPath(cr, {Pt{cx - 20, t - 6}, Pt{cx + 20, t - 6}, Pt{b.right() - 2.0, t + 10},
                     Pt{b.right() - 6.0, t + 60}, Pt{b.right() - 14.0, b.bottom() + 6.0},
                     Pt{b.x + 14.0, b.bottom() + 6.0}, Pt{b.x + 6.0, t + 60}, Pt{b.x + 2.0, t + 10}});
    wrap(cr, b.x, b.right(), t, b.bottom(), 21);
    // A torn spot showing dark withered skin, and a hanging strip.
    ellipsePath(cr, cx + 20, t + 60, 11, 8);
    fillFlat(cr, rgb(96, 76, 60));
    ink(cr, kLinen, 2);
    loose(cr, Pt{cx - 26, t + 70}, Pt{cx - 34, b.bottom() - 2.0});
    // An amulet on a cord.
    cairo_move_to(cr, cx - 16, t + 4);
    cairo_line_to(cr, cx, t + 30);
    cairo_line_to(cr, cx + 16, t + 4);
    strokeIn(cr, rgb(120, 80, 40), 2);
    polygonPath(cr, {Pt{cx, t + 26}, Pt{cx + 8, t + 36}, Pt{cx, t + 46}, Pt{cx - 8, t + 36}});
    fillFlat(cr, rgb(60, 150, 190));
    ink(cr, rgb(226, 184, 62), 2);
}

void paintHips(cairo_t* cr, const Slot& s) {
    const Box& b = s.box;
    cairo_rectangle(cr, b.x + 6, b.y - 6, b.w - 12, b.h + 12);
    wrap(cr, b.x, b.right(), b.y, b.bottom(), 31);
    // A paler front flap tapers from 28 to 16 wide over the wrapped hips.
    polygonPath(cr, {Pt{b.cx() - 14, b.y + 2.0}, Pt{b.cx() + 14, b.y + 2.0}, Pt{b.cx() + 8, b.bottom() - 2.0},
                     Pt{b.cx() - 8, b.bottom() - 2.0}});
    fillFlat(cr, tinted(kLinen, 0.15));
    ink(cr, kLinen, 2);
}

void paintArm(cairo_t* cr, const Slot& s) {
    limbPath(cr, Pt{s.top.x, s.top.y + s.thick * 0.45}, Pt{s.bottom.x, s.bottom.y + 10}, s.thick,
             s.thick * 0.8);
    // The seed depends on s.left, so the two arms get different wraps. Only the arm without s.left
    // gets a loose end near the wrist.
    wrap(cr, s.bottom.x - s.thick / 2, s.top.x + s.thick / 2, s.top.y, s.bottom.y, s.left ? 41 : 42);
    if (!s.left) loose(cr, Pt{s.bottom.x - 6, s.bottom.y - 30}, Pt{s.bottom.x - 12, s.bottom.y - 2});
}

void paintHand(cairo_t* cr, const Slot& s) { drawHangingHand(cr, s, kLinen, 3, false, kLinen); }

void paintLeg(cairo_t* cr, const Slot& s) {
    limbPath(cr, Pt{s.top.x, s.top.y - 10}, Pt{s.bottom.x, s.bottom.y + 10}, s.thick, s.thick * 0.8);
    // The legs likewise pick seed 51 or 52 by side. Their tubes overshoot 10 at both ends and
    // taper to 0.8 thick.
    wrap(cr, s.bottom.x - s.thick / 2, s.top.x + s.thick / 2, s.top.y, s.bottom.y, s.left ? 51 : 52);
}

void paintFoot(cairo_t* cr, const Slot& s) {
    const Box& b = s.box;
    const double ax = s.top.x;
    cairo_new_sub_path(cr);
    // The foot runs down the ankle's right edge to the floor, left to the toe at b.x, then curves
    // back up to the ankle's left edge. It starts 6 above the box, so the leg's bottom is covered.
    cairo_move_to(cr, ax + 13, b.y - 6.0);
    cairo_line_to(cr, ax + 14, b.bottom() + 2.0);
    cairo_line_to(cr, b.x + 1.0, b.bottom() + 2.0);
    cairo_curve_to(cr, b.x + 1.0, b.y + 10.0, ax - 10, b.y + 8.0, ax - 13, b.y - 6.0);
    cairo_close_path(cr);
    wrap(cr, b.x, b.right(), b.y, b.bottom(), 61);
}

Proportions mummyShape() {
    Proportions p;
    p.cx = 200;
    // The mummy's values give it the smallest head and feet of these creatures and the longest
    // legs.
    p.headW = 66, p.headH = 80;
    p.torsoW = 104, p.torsoH = 124;
    p.hipsW = 92, p.hipsH = 32;
    p.armW = 28, p.armH = 124, p.armSpread = 14;
    p.handW = 38, p.handH = 42;
    p.legW = 36, p.legH = 128, p.legGap = 6, p.legSpread = 4;
    p.footW = 50, p.footH = 22, p.footOut = 6;
    return p;
}

} // namespace

// The painters are listed in the same order as the other creatures.
const Creature kCreatureMummy = {"mummy",  mummyShape(), paintHead, paintTorso, paintHips,
                                 paintArm, paintHand,    paintLeg,  paintFoot};
