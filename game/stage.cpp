/*
 * Starts a stage from the stage counter: the enemy's body is loaded, the images are loaded, and
 * then the parts are linked. warmStagePictures keeps its place in game.picturesWarmed between
 * frames, so each call resumes where the last one stopped.
 */
#include "stage.h"

#include "model/data_files.h"
#include "model/enemy_file.h"
#include "video.h"

namespace {

const char* groundFor(int32_t r) {
    switch (r) {
    case 1: return kCityGroundFile;
    case 2: return kNestGroundFile;
    default: return kSlopeGroundFile;
    }
}

} // namespace

void loadStageImages(GameState& game, int enemyIndex) {
    // The remainder selects 1 for the city, 2 for the nest, and anything else for the slope.
    const int32_t r = nextRandom(game.rng) % 3;
    loadBitmap(backgroundSurface, groundFor(r), 0, 0, kScreenWidth, kScreenHeight);
    clearSurface(sheetSurface);
    loadBitmap(sheetSurface, enemySheetName(enemyIndex).c_str(), 0, 0, 0, 0);
}

void warmStagePictures(GameState& game) {
    // In the order the game comes to them: the first enemy's sheet, the
    // grounds, the other sheets.
    constexpr int kGrounds = 3;
    while (game.picturesWarmed < kGrounds + kEnemyCount) {
        // Advanced before the try, so a picture that fails to decode is not tried again.
        const int i = game.picturesWarmed++;
        // The index maps as follows: 0 is the first sheet, 1 to 3 are grounds 0 to 2, and 4 onward
        // are sheets 1 and up (i = 4 gives sheet 1).
        const bool decoded = i >= 1 && i <= kGrounds
                                 ? warmBitmap(groundFor(i - 1), kScreenWidth, kScreenHeight)
                                 : warmBitmap(enemySheetName(i == 0 ? 0 : i - kGrounds).c_str(), 0, 0);
        // A picture that needs no decoding costs nothing, and the loop moves on to the next.
        if (decoded) return; // one decoding a frame
    }
}

void startStage(GameState& game) {
    const int enemyIndex = game.stage % kEnemyCount;
    loadBody(game.body, enemyIndex);
    loadStageImages(game, enemyIndex);
    linkBody(game.body);
    game.bleedCounter = kBleedFrames;
    clearRecord(game.handRecord);
    for (BloodSplash& slot : game.bloodSlots) clearRecord(slot);
    game.stageLoaded = true;
}
