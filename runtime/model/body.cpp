/*
 * Works on the twelve-part figure through its links. linkBody gives each part the fixed parent
 * from kSkeleton, plus an offset from that parent's sheet position. resolvePart sums offsets up
 * the chain to get a screen position, which hitTestPart then tests. Each offset is srcX minus the
 * parent's srcX, so the sum telescopes: a freshly linked part resolves to the soul's position plus
 * its own sheet position.
 */
#include "model/body.h"

#include <cstring>

#include "model/screen.h"

const int kSkeleton[kPartCount] = {
    -1,             // soul
    Body::soul,     // head
    Body::head,     // torso
    Body::torso,    // hips
    Body::torso,    // rightArm
    Body::rightArm, // rightHand
    Body::torso,    // leftArm
    Body::leftArm,  // leftHand
    Body::hips,     // rightLeg
    Body::rightLeg, // rightFoot
    Body::hips,     // leftLeg
    Body::leftLeg,  // leftFoot
};

constexpr int kMaxAncestors = 201;
constexpr float kFreshLife = 4.0f;

void clearRecord(BodyPart& record) { std::memset(&record, 0, sizeof record); }

void movePart(BodyPart& record, float dx, float dy) {
    // For a linked part this shifts it relative to its parent; moving the soul moves every part
    // still linked to it.
    record.x += dx;
    record.y += dy;
}

// A link read from memory that was never linked by us is still followed
// only when it names a part of this Body.
static bool isLink(int32_t link) { return link > 0 && link <= kPartCount; }

BodyPart resolvePart(const Body& body, BodyPart copy) {
    int32_t link = copy.parent;
    // The soul's link is 0 after linking, so a walk ends there. From rightFoot it passes rightLeg,
    // hips, torso, head and soul: five steps.
    for (int walked = 0; isLink(link) && walked < kMaxAncestors; ++walked) {
        const BodyPart& ancestor = body.parts[link - 1];
        copy.x += ancestor.x;
        copy.y += ancestor.y;
        link = ancestor.parent;
    }
    return copy;
}

int hitTestPart(const Body& body, const BodyPart& part, int16_t mouseX, int16_t mouseY) {
    const BodyPart r = resolvePart(body, part);
    const float mx = mouseX;
    const float my = mouseY;
    // Edges count as inside. A NaN coordinate fails every comparison and gives 0.
    return r.x <= mx && mx <= r.x + r.width && r.y <= my && my <= r.y + r.height;
}

// The left arm's width, not its position, is where the figure starts.
float soulStartX(const Body& body) { return body.parts[Body::leftArm].width; }

float soulStartY(const Body& body) {
    const BodyPart& foot = body.parts[Body::rightFoot];
    // With the foot cut at sheet y 100 and 20 pixels high, the soul starts at the screen height
    // minus 120.
    return float(kScreenHeight) - (foot.srcY + foot.height);
}

void linkBody(Body& body) {
    BodyPart* p = body.parts;
    // Clearing first gives the soul link 0 and sheet position 0, so the head's offset equals its
    // own sheet position.
    clearRecord(p[Body::soul]);
    p[Body::soul].x = soulStartX(body);
    p[Body::soul].y = soulStartY(body);
    p[Body::soul].hold = kSoulHold;
    for (int i = 1; i < kPartCount; ++i) p[i].parent = linkTo(kSkeleton[i]);
    for (int i = 1; i < kPartCount; ++i) {
        const BodyPart& parent = p[kSkeleton[i]];
        p[i].x = p[i].srcX - parent.srcX;
        p[i].y = p[i].srcY - parent.srcY;
    }
}

void linkBodyForEdit(Body& body) {
    linkBody(body);
    for (int i = 1; i < kPartCount; ++i) body.parts[i].life = kFreshLife;
}

// Position and link are left alone, so a reset part keeps its place and its parent.
void resetPart(BodyPart& part) {
    part.life = kFreshLife;
    part.vx = part.vy = 0.0f;
    part.srcX = part.srcY = part.width = part.height = 0.0f;
    part.hold = 0;
}

void resetBody(Body& body) {
    resetPart(body.parts[Body::soul]);
    // resetPart zeroed hold, so the soul's value is set again after it.
    body.parts[Body::soul].hold = kSoulHold;
    for (int i = 1; i < kPartCount; ++i) resetPart(body.parts[i]);
}
