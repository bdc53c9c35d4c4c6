#include "flight.h"

#include <cmath>

#include "model/floatconv.h"
#include "model/screen.h"

namespace {

constexpr double kFleeStep = 8.0;
// Sideways the figure limps without legs and crawls without hips.
constexpr float kLegGone = 0.6666667f;
constexpr float kHipsGone = 0.25f;

// The box the soul is kept in: up to 40 pixels past the right edge of the
// screen, not below the bottom, not above or left of the screen.
constexpr float kBoxRight = kScreenWidth + 40.0f;
constexpr float kBoxBottom = kScreenHeight;
constexpr float kPushBack = 8.0f;

void slowSideways(const Body& body, BodyPart& soulPart) {
    if (!hasParent(body.parts[Body::rightLeg])) soulPart.vx *= kLegGone;
    if (!hasParent(body.parts[Body::leftLeg])) soulPart.vx *= kLegGone;
    if (!hasParent(body.parts[Body::hips])) soulPart.vx *= kHipsGone;
}

void keepInBox(BodyPart& soulPart) {
    if (soulPart.x > kBoxRight) soulPart.x -= kPushBack;
    if (soulPart.y > kBoxBottom) soulPart.y -= kPushBack;
    if (soulPart.x < 0.0f) soulPart.x += kPushBack;
    if (soulPart.y < 0.0f) soulPart.y += kPushBack;
}

// A part hangs from the soul when its chain of links leads there.
bool hangsFromSoul(const Body& body, const BodyPart& part) {
    int32_t link = part.parent;
    for (int walked = 0; walked < kPartCount; ++walked) {
        const int index = link - 1;
        if (index < 0 || index >= kPartCount) return false;
        if (index == Body::soul) return true;
        link = body.parts[index].parent;
    }
    return false; // the links go round in a circle
}

bool showsOnScreen(const BodyPart& r) {
    return r.x < kScreenWidth && r.x + r.width > 0.0f && r.y < kScreenHeight && r.y + r.height > 0.0f;
}

// Where the figure that hangs from the soul is: whether any of its parts
// shows on the screen, and the centre of the box around them all.
struct FigurePlace {
    int hanging = 0;
    bool shows = false;
    float centreX = 0.0f, centreY = 0.0f;
};

FigurePlace placeOfFigure(const Body& body) {
    FigurePlace place;
    float left = 0, top = 0, right = 0, bottom = 0;
    for (int i = 1; i < kPartCount; ++i) {
        if (!hangsFromSoul(body, body.parts[i])) continue;
        const BodyPart r = resolvePart(body, body.parts[i]);
        if (showsOnScreen(r)) place.shows = true;
        const float r2 = r.x + r.width, b2 = r.y + r.height;
        left = place.hanging ? std::fmin(left, r.x) : r.x;
        top = place.hanging ? std::fmin(top, r.y) : r.y;
        right = place.hanging ? std::fmax(right, r2) : r2;
        bottom = place.hanging ? std::fmax(bottom, b2) : b2;
        ++place.hanging;
    }
    place.centreX = left / 2.0f + right / 2.0f;
    place.centreY = top / 2.0f + bottom / 2.0f;
    return place;
}

// A figure wholly off the screen is out of the hand's reach (the hand never
// leaves the screen): it comes back toward the middle of the screen, at the
// full step, instead of running on. Once a part shows, the flight takes over.
bool returnToScreen(const Body& body, BodyPart& soulPart) {
    const FigurePlace place = placeOfFigure(body);
    if (place.hanging == 0 || place.shows) return false;
    const double dx = kScreenWidth / 2.0 - place.centreX;
    const double dy = kScreenHeight / 2.0 - place.centreY;
    const double distance = std::sqrt(dx * dx + dy * dy);
    if (!(distance > 0.0) || !std::isfinite(distance)) return false;
    movePart(soulPart, static_cast<float>(kFleeStep * dx / distance),
             static_cast<float>(kFleeStep * dy / distance));
    return true;
}

constexpr float kBleedLoss = 1.0f;
constexpr float kHeadBleeding = -3.0f;

} // namespace

void fleeFromHand(GameState& game, const MouseState& mouse) {
    BodyPart& soulPart = game.body.parts[Body::soul];
    if (returnToScreen(game.body, soulPart)) {
        keepInBox(soulPart);
        return;
    }
    // Whole pixels from the hand to the soul.
    const int32_t dx = truncToInt(static_cast<double>(soulPart.x) - mouse.mouseX);
    const int32_t dy = truncToInt(static_cast<double>(soulPart.y) - mouse.mouseY);
    // With the hand on the soul there is no way to run: stay this frame.
    if (dx == 0 && dy == 0) return;
    const double distance = std::sqrt(static_cast<double>(dy) * dy + static_cast<double>(dx) * dx);
    soulPart.vx = static_cast<float>(kFleeStep * dx / distance);
    soulPart.vy = static_cast<float>(kFleeStep * dy / distance);
    slowSideways(game.body, soulPart);
    movePart(soulPart, soulPart.vx, soulPart.vy);
    soulPart.vx = 0.0f;
    soulPart.vy = 0.0f;
    keepInBox(soulPart);
}

void bleedOut(GameState& game) {
    BodyPart* parts = game.body.parts;
    if (hasParent(parts[Body::head]) || game.bleedCounter <= 0) return;
    parts[Body::torso].life -= kBleedLoss;
    parts[Body::head].life = kHeadBleeding;
    --game.bleedCounter;
}
