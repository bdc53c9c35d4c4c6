/*
 * Handles a damaged part. An attached part is torn loose at its drawn place, scored during a
 * running score attack and answered with a scream. Every damaged part then bleeds from its centre
 * and gets 4 life back.
 */
#include "part_reaction.h"

#include "blood.h"
#include "model/data_files.h"
#include "soundbank.h"

namespace {

// Scream sounds follow the hit voices, which spawnBlood picks from 0 to kHitVoices - 1.
constexpr int kFirstScream = kHitVoices;
constexpr float kLifeBack = 4.0f;

void scoreTearOff(GameState& game, int partIndex) {
    // Nothing is scored in normal mode or once the clock has run out.
    if (game.gameMode != GameMode::ScoreAttack || game.scoreRecord.timeUp != 0.0f) return;
    game.scoreRecord.score += tearOffScore(partIndex);
}

void scream(GameState& game) {
    const int32_t r = nextRandom(game.rng);
    playSound(kFirstScream + r % kScreamCount);
}

} // namespace

float tearOffScore(int partIndex) {
    switch (partIndex) {
    case Body::head: return 500.0f;
    case Body::torso: return 300.0f;
    case Body::hips: return 200.0f;
    default: return 100.0f;
    }
}

void detachPart(Body& body, int partIndex) {
    BodyPart& part = body.parts[partIndex];
    const int parent = parentIndex(part);
    // Only the game's own linking sets links; one naming no part of this
    // Body is simply dropped.
    if (parent >= 0 && parent < kPartCount) {
        // Adding the parent's resolved place keeps the part where it was drawn once its link is
        // gone.
        const BodyPart where = resolvePart(body, body.parts[parent]);
        part.x += where.x;
        part.y += where.y;
    }
    part.parent = kNoParent;
}

void reactToDamage(GameState& game, int partIndex) {
    BodyPart& part = game.body.parts[partIndex];
    if (hasParent(part)) {
        detachPart(game.body, partIndex);
        scoreTearOff(game, partIndex);
        scream(game);
    }
    // spawnBlood moves the splash back by half a cell, so the blood centres on the part.
    spawnBlood(game, part.x + part.width * 0.5f, part.y + part.height * 0.5f);
    part.life += kLifeBack;
}
