/*
 * Writes the game's own keys into each trace line and bundles them, with the enemy's Body and an
 * idle step, into the hooks the runtime is given. traceGameKeys writes the plain fields first,
 * then the busy blood slots, then the sound plays of the frame. It clears those plays afterwards,
 * and gameFrame clears them again at the start of the next frame.
 */
#include "game_trace.h"

#include "soundbank.h"
#include "stage.h"

namespace {

// The context is the GameState that gameHooks stored.
void traceHook(void* context, TraceLine& line) {
    traceGameKeys(*static_cast<const GameState*>(context), line);
}

void traceBlood(const GameState& game, TraceLine& line) {
    traceKey(line, "blood");
    traceBeginArray(line);
    for (int slot = 0; slot < kBloodSlots; ++slot) {
        const BloodSplash& s = game.bloodSlots[slot];
        // The negated test also skips a slot whose frame is not a number. Each listed slot carries
        // its index, so gaps between busy slots stay visible.
        if (!(s.life > 0.0f)) continue; // a free slot
        traceBeginObject(line);
        traceField(line, "slot", static_cast<int64_t>(slot));
        traceField(line, "animFrame", s.life);
        traceField(line, "x", s.x);
        traceField(line, "y", s.y);
        traceField(line, "vx", s.vx);
        traceField(line, "vy", s.vy);
        traceEndObject(line);
    }
    traceEndArray(line);
}

void traceSounds(TraceLine& line) {
    traceKey(line, "sounds");
    traceBeginArray(line);
    for (const SoundPlay& play : soundPlays()) {
        traceBeginObject(line);
        traceField(line, "buffer", static_cast<int64_t>(play.buffer));
        traceField(line, "started", play.started);
        traceEndObject(line);
    }
    traceEndArray(line);
    // Because the plays are cleared here, a second trace of the same frame lists no sounds.
    clearSoundPlays();
}

} // namespace

void traceGameKeys(const GameState& game, TraceLine& line) {
    // The mode is written as its enum value (Title 0, Normal 1, ScoreAttack 2), and flags as 0 or
    // 1.
    traceField(line, "mode", static_cast<int64_t>(game.gameMode));
    traceField(line, "stage", static_cast<int64_t>(game.stage));
    traceField(line, "stageLoaded", static_cast<int64_t>(game.stageLoaded ? 1 : 0));
    traceField(line, "showOutlines", static_cast<int64_t>(game.showOutlines ? 1 : 0));
    traceField(line, "score", game.scoreRecord.score);
    traceField(line, "elapsed", game.scoreRecord.elapsed);
    traceField(line, "timeUp", game.scoreRecord.timeUp);
    traceField(line, "bestScore", game.bestScore);
    // This is the raw index from the hand's link, not limited to 1 through 11 the way grabbedPart
    // limits it.
    traceField(line, "held", static_cast<int64_t>(parentIndex(game.handRecord)));
    traceField(line, "bleedCounter", static_cast<int64_t>(game.bleedCounter));
    traceBlood(game, line);
    traceSounds(line);
}

ProgramHooks gameHooks(GameState& game) {
    ProgramHooks hooks;
    hooks.context = &game;
    hooks.traceKeys = traceHook;
    hooks.tracedBody = &game.body;
    // The idle hook works on the same GameState as the trace, warming the stage pictures.
    hooks.idle = [](void* context) { warmStagePictures(*static_cast<GameState*>(context)); };
    return hooks;
}
