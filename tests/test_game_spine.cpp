// The game's spine driven frame by frame on a GameState: start-up, the
// title's buttons, stages and their cycle, the outline keys, the score-attack
// clock and its close, the tremble of a held part, the frame-rate figure.
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "data_fixture.h"
#include "data_folder.h"
#include "draw_body.h"
#include "game.h"
#include "game_folder.h"
#include "highscore.h"
#include "model/enemy_file.h"
#include "mouse.h"
#include "picture_cache.h"
#include "platform/platform.h"
#include "play.h"
#include "soundbank.h"
#include "stage.h"
#include "title.h"
#include "video.h"
#include "window.h"

namespace vk = platform::vk;

namespace {

// Splits a 0xRRGGBB colour into its three 8-bit channels and packs them into the 16-bit 565 pixel
// the surfaces store. For example, 0xFF8000 passes red 255, green 128 and blue 0 to rgb565. The
// ground fixtures' colours are compared through it.
uint16_t groundPixel(uint32_t rgb) { return rgb565(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF); }

using GameSpineTest = GameFolderTest;

} // namespace

// The record is written before start() so that start-up has to read it from disk. rest[5] shows
// that bytes beyond the score reach game.scoreRecord, not only the score copied into bestScore.
// The colour checked at the screen centre is the kTinyGroundBiru fixture.
TEST_F(GameSpineTest, StartUpReadsTheHighScoreAndShowsTheFirstGround) {
    ScoreRecord stored{};
    stored.score = 12.0f;
    stored.rest[5] = 0x77;
    writeHighScore(stored);
    start();
    EXPECT_EQ(game.gameMode, GameMode::Title);
    EXPECT_EQ(game.stage, 0);
    EXPECT_EQ(game.stageLoaded, 0);
    EXPECT_EQ(game.bestScore, 12.0f);
    EXPECT_EQ(game.scoreRecord.rest[5], 0x77);
    EXPECT_EQ(backgroundSurface.at(320, 240), groundPixel(kTinyGroundBiru));
    EXPECT_TRUE(effectsSurface.colorKey);
    EXPECT_TRUE(sheetSurface.colorKey);
}

// Each case restarts and then plants stage 5, a loaded flag and a dirty record. A button that is
// taken shows as stage and stageLoaded reset to 0. A button that is not taken shows as stage 5
// kept.
TEST_F(GameSpineTest, TitleButtonsChooseTheMode) {
    const struct {
        int left, right;
        GameMode mode;
    } cases[] = {
        {0, 0, GameMode::Title},
        {1, 0, GameMode::Normal},
        {2, 0, GameMode::Title}, // pressed and moved in the same poll: not taken
        {0, 1, GameMode::ScoreAttack},
        {1, 1, GameMode::ScoreAttack}, // the right button is taken last and wins
        {2, 1, GameMode::ScoreAttack},
    };
    for (const auto& c : cases) {
        start();
        game.stage = 5;
        game.stageLoaded = 1;
        game.scoreRecord.score = 9.0f;
        game.scoreRecord.elapsed = 31.0f;
        game.scoreRecord.timeUp = 1.0f;
        mouse.leftButton = c.left;
        mouse.rightButton = c.right;
        titleFrame(game, mouse);
        EXPECT_EQ(game.gameMode, c.mode) << c.left << "," << c.right;
        // No mode was started, so the record is not examined for a Title result.
        if (c.mode == GameMode::Title) {
            EXPECT_EQ(game.stage, 5);
            continue;
        }
        EXPECT_EQ(game.stage, 0);
        EXPECT_EQ(game.stageLoaded, 0);
        // Only score attack starts a fresh clock; normal mode leaves the record.
        const bool fresh = c.mode == GameMode::ScoreAttack;
        EXPECT_EQ(game.scoreRecord.score, fresh ? 0.0f : 9.0f);
        EXPECT_EQ(game.scoreRecord.elapsed, fresh ? 0.0f : 31.0f);
        EXPECT_EQ(game.scoreRecord.timeUp, fresh ? 0.0f : 1.0f);
    }
}

// The left button is released after the title frame, so the three play frames see no press.
// elapsed, preset to 3, must come through them unchanged, and no high-score file may appear.
TEST_F(GameSpineTest, NormalModeNeverRunsTheClock) {
    start();
    game.scoreRecord.elapsed = 3.0f;
    mouse.leftButton = 1;
    titleFrame(game, mouse);
    mouse.leftButton = 0;
    playFrames(3);
    EXPECT_EQ(game.gameMode, GameMode::Normal);
    EXPECT_EQ(game.scoreRecord.elapsed, 3.0f);
    EXPECT_FALSE(std::filesystem::exists("QMX_j.dat"));
}

// Each piece of leftover state is dirtied first, so startStage must reset all of them. The bleed
// counter goes to 300, the hand is unlinked, blood slot 42's life goes to 0 and the torso is
// linked to the head again. The soul's y must equal 480 minus the bottom edge (srcY + height) of
// the right foot's rectangle in the fixture figure.
TEST_F(GameSpineTest, StageStartLoadsTheEnemyAndClearsTheStage) {
    start();
    game.gameMode = GameMode::Normal;
    game.bleedCounter = 3;
    game.handRecord.parent = linkTo(Body::head);
    game.bloodSlots[42].life = 2.0f;
    game.body.parts[Body::torso].parent = kNoParent;
    startStage(game);
    EXPECT_EQ(game.stageLoaded, 1);
    EXPECT_EQ(game.bleedCounter, 300);
    EXPECT_EQ(game.handRecord.parent, kNoParent);
    EXPECT_EQ(game.bloodSlots[42].life, 0.0f);
    EXPECT_EQ(parentIndex(game.body.parts[Body::torso]), static_cast<int>(Body::head));
    EXPECT_EQ(game.body.parts[Body::head].srcX, kTinyFigure[Body::head].srcX);
    EXPECT_EQ(game.body.parts[Body::soul].y,
              480.0f - (kTinyFigure[Body::rightFoot].srcY + kTinyFigure[Body::rightFoot].height));
    // The sheet is drawn at (0, 0) of a cleared surface.
    EXPECT_NE(sheetSurface.at(45, 5), 0);
    // Column kTinySheetWidth + 5 lies right of the drawn sheet.
    EXPECT_EQ(sheetSurface.at(kTinySheetWidth + 5, 5), 0);
}

// A copy of the generator is taken before the stage starts, and one value is drawn from it.
// startStage must choose the ground with that same first draw modulo 3: 0 is sakamiti, 1 is biru
// and 2 is nest. Twelve seeds must between them reach all three, so a ground that ignores the draw
// fails.
TEST_F(GameSpineTest, GroundIsDrawnFromTheRandomSource) {
    const uint32_t grounds[3] = {kTinyGroundSakamiti, kTinyGroundBiru, kTinyGroundNest};
    bool seen[3] = {};
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        start(seed);
        Rng expected = game.rng;
        const int r = nextRandom(expected) % 3;
        startStage(game);
        EXPECT_EQ(backgroundSurface.at(600, 400), groundPixel(grounds[r])) << seed;
        seen[r] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

// Enemy 0 is saved with head life 7, against 4 for the enemy stage 7 loads. Stages 8 and 16 both
// reach enemy 0, so the enemy number wraps after eight stages, while game.stage keeps its full
// value.
TEST_F(GameSpineTest, StageEightLoadsEnemyZeroAgain) {
    // Enemy 0 told apart from the others by its head's life.
    Body marked{};
    // Parts from index 1 on copy the fixture's sheet rectangles; part 0 stays zeroed.
    for (int i = 1; i < kPartCount; ++i) {
        marked.parts[i].srcX = kTinyFigure[i].srcX;
        marked.parts[i].srcY = kTinyFigure[i].srcY;
        marked.parts[i].width = kTinyFigure[i].width;
        marked.parts[i].height = kTinyFigure[i].height;
    }
    linkBodyForEdit(marked);
    marked.parts[Body::head].life = 7.0f;
    ASSERT_TRUE(saveBody(marked, 0));
    start();
    for (int stage : {7, 8, 16}) {
        game.stage = stage;
        startStage(game);
        EXPECT_EQ(game.body.parts[Body::head].life, stage == 7 ? 4.0f : 7.0f) << stage;
        EXPECT_EQ(game.stage, stage);
    }
}

// The cache is emptied first, so each warm call must add exactly one picture, up to 11. A twelfth
// call must add none. The eight stage starts that follow must not raise the count, which shows
// that every stage's pictures came from the warmed cache.
TEST_F(GameSpineTest, IdleWarmingDecodesOnePictureAFrameUntilNoStageStartDecodes) {
    start();
    clearPictureCache();
    for (int call = 1; call <= 11; ++call) {
        warmStagePictures(game);
        EXPECT_EQ(pictureCacheUse().pictures, call) << "one picture a call";
    }
    warmStagePictures(game);
    EXPECT_EQ(pictureCacheUse().pictures, 11) << "three grounds and eight sheets, then nothing more";
    for (int stage = 0; stage < 8; ++stage) {
        game.stage = stage;
        startStage(game);
    }
    EXPECT_EQ(pictureCacheUse().pictures, 11) << "no stage start decoded a picture of its own";
}

// One normal-mode frame loads stage 0 before the button goes down. While the torso is attached,
// two frames with the right button held leave the stage at 0. Once the torso's parent is cleared,
// one frame moves to stage 1 and marks it unloaded. The next frames load the new enemy, whose
// torso is attached, so the still-held button cannot skip another stage.
TEST_F(GameSpineTest, RightButtonTakesExactlyOneStageOnceTheTorsoIsOff) {
    start();
    game.gameMode = GameMode::Normal;
    playFrames(1);
    ASSERT_EQ(game.stageLoaded, 1);
    mouse.rightButton = 1;
    playFrames(2); // torso still on: the button does nothing
    EXPECT_EQ(game.stage, 0);

    game.body.parts[Body::torso].parent = kNoParent;
    playFrames(1);
    EXPECT_EQ(game.stage, 1);
    EXPECT_EQ(game.stageLoaded, 0);
    playFrames(3); // still held: the next enemy has its torso again
    EXPECT_EQ(game.stage, 1);
    EXPECT_EQ(game.stageLoaded, 1);
    EXPECT_TRUE(hasParent(game.body.parts[Body::torso]));
}

// B turns outlines on and Space turns them off. When both are held the result is 0, and when
// neither is held the value stays as it was.
TEST_F(GameSpineTest, BSwitchesOutlinesOnAndSpaceOff) {
    const struct {
        int before, b, space, after;
    } cases[] = {
        {0, 1, 0, 1}, {1, 0, 1, 0}, {0, 1, 1, 0}, {1, 1, 1, 0}, {1, 0, 0, 1}, {0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        start();
        game.gameMode = GameMode::Normal;
        game.showOutlines = c.before;
        keyState[vk::B] = static_cast<uint8_t>(c.b);
        keyState[vk::Space] = static_cast<uint8_t>(c.space);
        playFrames(1);
        EXPECT_EQ(game.showOutlines, c.after) << c.before << c.b << c.space;
    }
}

// Score attack is entered through the title's right button, with a best of 5 and a marked rest
// byte. 30 s over 600 frames is about 0.05 s a frame. Float sums of 600 such steps land just under
// 30.0, and the 601st step passes it and sets timeUp to 1. Closing with Space returns to Title and
// settles the run's score to the best of 5. The written file must hold that score with elapsed,
// timeUp and rest[0] as they were in memory.
TEST_F(GameSpineTest, ClockRunsOutAfter601FramesAndSpaceClosesTheRun) {
    start();
    game.bestScore = 5.0f;
    game.scoreRecord.rest[0] = 0x42;
    mouse.rightButton = 1;
    titleFrame(game, mouse);
    mouse.rightButton = 0;
    ASSERT_EQ(game.gameMode, GameMode::ScoreAttack);
    playFrames(600);
    EXPECT_LT(game.scoreRecord.elapsed, 30.0f);
    EXPECT_GT(game.scoreRecord.elapsed, 29.999f);
    EXPECT_EQ(game.scoreRecord.timeUp, 0.0f);
    playFrames(1);
    EXPECT_GT(game.scoreRecord.elapsed, 30.0f);
    EXPECT_EQ(game.scoreRecord.timeUp, 1.0f);

    // The clock keeps running; play goes on until space.
    playFrames(5);
    EXPECT_EQ(game.gameMode, GameMode::ScoreAttack);
    EXPECT_FALSE(std::filesystem::exists("QMX_j.dat"));
    keyState[vk::Space] = 1;
    playFrames(1);
    EXPECT_EQ(game.gameMode, GameMode::Title);
    EXPECT_EQ(game.bestScore, 5.0f);
    EXPECT_EQ(game.scoreRecord.score, 5.0f);

    ScoreRecord stored{};
    readHighScore(stored);
    EXPECT_EQ(stored.score, 5.0f);
    EXPECT_EQ(stored.elapsed, game.scoreRecord.elapsed);
    EXPECT_EQ(stored.timeUp, 1.0f);
    EXPECT_EQ(stored.rest[0], 0x42);
}

// Only a part with hold 1 that also has a parent trembles. An unheld part, a detached part or one
// held with kSoulHold keeps its place and draws no random value. A trembling part draws two
// values, x first and then y, and each offset is 5 - r*10/32767 in integer arithmetic. For
// example, r = 0 gives +5, r = 16383 gives 5 - 4 = +1 and r = 29491 gives 5 - 9 = -4.
TEST_F(GameSpineTest, HeldAttachedPartTremblesByUpToFivePixels) {
    const struct {
        int32_t hold;
        bool attached;
        bool trembles;
    } cases[] = {
        {1, true, true},
        {1, false, false},
        {0, true, false},
        {kSoulHold, false, false},
    };
    for (const auto& c : cases) {
        Rng rng;
        seedRng(rng, 99);
        Rng expected = rng;
        BodyPart copy{};
        copy.x = 10.0f;
        copy.y = 20.0f;
        copy.hold = c.hold;
        copy.parent = c.attached ? linkTo(Body::torso) : kNoParent;
        jitterPart(rng, copy);
        if (!c.trembles) {
            EXPECT_EQ(copy.x, 10.0f);
            EXPECT_EQ(copy.y, 20.0f);
            EXPECT_EQ(rng.state, expected.state); // no random value drawn
            continue;
        }
        const int32_t r1 = nextRandom(expected);
        const int32_t r2 = nextRandom(expected);
        EXPECT_EQ(copy.x, 10.0f + static_cast<float>(5 - r1 * 10 / 32767));
        EXPECT_EQ(copy.y, 20.0f + static_cast<float>(5 - r2 * 10 / 32767));
    }
    // Over many frames the offsets cover +5 to -4 and nothing beyond.
    Rng rng;
    seedRng(rng, 3);
    int lowest = 0, highest = 0;
    // Each fresh copy starts at x 0, so copy.x after the jitter is the offset itself.
    for (int i = 0; i < 2000; ++i) {
        BodyPart copy{};
        copy.hold = 1;
        copy.parent = linkTo(Body::head);
        jitterPart(rng, copy);
        lowest = std::min(lowest, static_cast<int>(copy.x));
        highest = std::max(highest, static_cast<int>(copy.x));
    }
    EXPECT_EQ(lowest, -4);
    EXPECT_EQ(highest, 5);
}

// The left hand is drawn alone onto a cleared back buffer, and resolvePart gives the place it must
// appear. The pixel one step inside its top-left corner must match the pixel one step inside the
// hand's source rectangle on the sheet. The pixel diagonally outside must stay 0.
TEST_F(GameSpineTest, PartIsDrawnAtItsResolvedPlace) {
    start();
    game.gameMode = GameMode::Normal;
    game.stage = 0;
    startStage(game);
    clearSurface(backBuffer);
    drawBodyPart(game, Body::leftHand);
    const BodyPart placed = resolvePart(game.body, game.body.parts[Body::leftHand]);
    const int x = static_cast<int>(placed.x), y = static_cast<int>(placed.y);
    EXPECT_EQ(backBuffer.at(x + 1, y + 1),
              sheetSurface.at(static_cast<int>(kTinyFigure[Body::leftHand].srcX) + 1,
                              static_cast<int>(kTinyFigure[Body::leftHand].srcY) + 1));
    EXPECT_EQ(backBuffer.at(x - 1, y - 1), 0);
}

TEST(FrameRate, StaysFiniteWhenTheTimerHasNotMoved) {
    // The timer counts milliseconds, so 1050 - 1000 = 50 ms gives 20 frames a second.
    EXPECT_EQ(frameRate(1000, 1050), 20.0);
    // The unsigned difference wraps: 16 ms up to 0, then 0x22 = 34 ms more, which is 50 ms and
    // again 20.
    EXPECT_EQ(frameRate(0xFFFFFFF0u, 0x22u), 20.0); // the timer wrapped
    EXPECT_TRUE(std::isfinite(frameRate(500, 500)));
    // Equal readings would divide by zero; the result is 1000, as if 1 ms had passed.
    EXPECT_EQ(frameRate(500, 500), 1000.0);
}

// playSound adds one entry, and a single title-mode gameFrame must leave the list empty. So the
// plays collected in one frame do not carry into the next.
TEST_F(GameSpineTest, SoundPlaysAreKeptForOneFrameOnly) {
    start();
    playSound(12);
    ASSERT_EQ(soundPlays().size(), 1u);
    gameFrame(game, readTimer()); // a title frame plays nothing
    EXPECT_TRUE(soundPlays().empty());
}
