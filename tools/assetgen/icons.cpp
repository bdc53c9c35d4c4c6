/*
 * Paints the game's and the editor's desktop icons at each size in kIconSizes and saves them as
 * PNG files. Every drawing is made on a 256-unit canvas that is scaled to the pixel size.
 * paintIcon draws in a fixed order: the sky and moon inside the rounded badge, then the zombie
 * clipped to the badge, then the rim over his cut edges, and last, without a clip, either the hand
 * or the part outline. paintZombie passes the head's box back so that the editor's outline can
 * frame it. writeIcons creates each size folder and counts every file it fails to write.
 */
#include "icons.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "creatures.h"
#include "paint.h"
#include "sprites.h"

namespace {

// Everything is drawn on a 256-unit square, scaled to each size.
constexpr double kUnits = 256;
// The badge is inset 16 units on each side: 16 + 224 = 240, which leaves a 16-unit margin on the
// 256-unit canvas. Its corners have a radius of 44.
constexpr double kBadge = 16, kBadgeSize = 224, kBadgeRound = 44;
const Rgb kNightTop = rgb(34, 40, 82);
const Rgb kNightLow = rgb(104, 70, 116);
const Rgb kMoon = rgb(244, 236, 200);

void badgePath(cairo_t* cr) { roundRectPath(cr, kBadge, kBadge, kBadgeSize, kBadgeSize, kBadgeRound); }

void paintSky(cairo_t* cr) {
    badgePath(cr);
    fillRamp(cr, kNightTop, kNightLow, Pt{0, kBadge}, Pt{0, kBadge + kBadgeSize});
    // Clear the badge path, which fillRamp keeps, so that the moon is filled alone.
    cairo_new_path(cr);
    ellipsePath(cr, 190, 66, 24, 24);
    fillFlat(cr, kMoon);
    cairo_new_path(cr);
}

// The zombie's head and shoulders, as his sheet paints them, filling the
// lower left of the badge. Returns the head's box in icon units.
void paintZombie(cairo_t* cr, double& left, double& top, double& right, double& bottom) {
    const Creature& zombie = kCreatureZombie;
    const Layout layout = layoutFigure(zombie.shape);
    const Slot& head = layout.slots[Body::head];
    const Slot& torso = layout.slots[Body::torso];
    // The head is drawn 118 units tall; a head box 59 tall gives a scale of 2.
    const double scale = 118.0 / head.box.h;
    // This places the head's horizontal centre at x = 104 and its top at y = 56.
    const double ox = 104 - head.box.cx() * scale, oy = 56 - head.box.y * scale;
    cairo_save(cr);
    cairo_translate(cr, ox, oy);
    cairo_scale(cr, scale, scale);
    zombie.torso(cr, torso);
    zombie.head(cr, head);
    cairo_restore(cr);
    // The head box is mapped through the same translate and scale, so the caller gets it in icon
    // units.
    left = ox + head.box.x * scale;
    top = oy + head.box.y * scale;
    right = ox + head.box.right() * scale;
    bottom = oy + head.box.bottom() * scale;
}

void paintBadgeRim(cairo_t* cr) {
    badgePath(cr);
    // The rim is half as bright as the sky's top colour and 6 units wide. It is drawn after the
    // clipped zombie, so it covers the edge where the clip cut him.
    strokeIn(cr, scaled(kNightTop, 0.5), 6);
}

// The hand comes in from the lower right, reaching for the head.
void paintHand(cairo_t* cr) {
    cairo_save(cr);
    // The palm sits near the lower right corner. Turning it by -45° tilts the fingers, which point
    // up (-y), towards the upper left, where the head is.
    cairo_translate(cr, 204, 210);
    cairo_rotate(cr, -M_PI / 4);
    cairo_scale(cr, 0.9, 0.9);
    drawOpenHand(cr);
    cairo_restore(cr);
}

// The editor's outline of the selected part, with a mark at each corner.
void paintPartOutline(cairo_t* cr, double l, double t, double r, double b) {
    cairo_rectangle(cr, l, t, r - l, b - t);
    strokeIn(cr, rgb(255, 255, 255), 5);
    // strokeIn has cleared the rectangle, so the four 18-unit squares, each centred on a corner,
    // form a new path to fill and outline.
    for (const Pt& p : {Pt{l, t}, Pt{r, t}, Pt{l, b}, Pt{r, b}})
        cairo_rectangle(cr, p.x - 9, p.y - 9, 18, 18);
    fillFlat(cr, rgb(255, 255, 150));
    strokeIn(cr, rgb(60, 50, 40), 3);
}

bool paintIcon(int size, bool editor, const std::filesystem::path& file) {
    cairo_surface_t* surface = newCanvas(size, size);
    cairo_t* cr = cairo_create(surface);
    // The 256 units fill the icon; at 48 pixels the factor is 0.1875.
    cairo_scale(cr, size / kUnits, size / kUnits);
    paintSky(cr);
    // save and restore keep the badge clip on the zombie only, so the rim and the overlays can
    // reach past it.
    cairo_save(cr);
    badgePath(cr);
    cairo_clip(cr);
    double l, t, r, b;
    paintZombie(cr, l, t, r, b);
    cairo_restore(cr);
    paintBadgeRim(cr);
    if (editor)
        paintPartOutline(cr, l - 4, t - 4, r + 4, b + 4);
    else
        paintHand(cr);
    // The context is destroyed first; the surface stays alive until it has been written.
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(surface, file.string().c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok;
}

} // namespace

int writeIcons(const std::string& dir) {
    int failures = 0;
    for (const int size : kIconSizes) {
        const std::string sizeName = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path folder = std::filesystem::path(dir) / sizeName / "apps";
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        for (const bool editor : {false, true}) {
            const std::filesystem::path file = folder / (editor ? "qmx-editor.png" : "qmx.png");
            // If the folder could not be created, both of its files are counted as failures and
            // are not painted.
            if (ec || !paintIcon(size, editor, file)) {
                std::fprintf(stderr, "assetgen: cannot write %s\n", file.string().c_str());
                ++failures;
            }
        }
    }
    // Returns 0 when every file was written, and at most 8 (4 sizes × 2 icons).
    return failures;
}
