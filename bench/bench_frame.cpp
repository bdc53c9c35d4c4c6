// The worst frame of play, headless: score attack running, the first enemy
// of the build's data set linked with one part held, a hundred blood
// splashes in the air, outlines on and the right button held (so the frame
// rate and soul readouts draw). One iteration is playFrame plus the flip.
// The state is put back before every frame so each one is the same busy
// frame; only the countdown moves on, so its text is new every frame as in
// real play (TextsCached keeps it still, to show what the text costs).
// StageStart times the frame that starts a stage: each iteration starts the
// next enemy (all eight in turn, the ground as the random source picks it)
// and plays that frame, loading included; after the first eight the
// pictures come from the picture cache. StageStartFirstTime empties the
// cache before each, so every picture is decoded as on a stage's first start.
// Runs on a copy of the data set in a temporary folder.
//
// usage: bench_frame [benchmark flags] [--data DIR] [--shot FILE.png]
//   --data  the data set to copy (default: the build's)
//   --shot  also saves the busy frame as a picture, to see what is timed
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

#include "game.h"
#include "hand.h"
#include "mouse.h"
#include "picture_cache.h"
#include "platform/platform.h"
#include "play.h"
#include "png_writer.h"
#include "soundbank.h"
#include "video.h"
#include "window.h"

namespace fs = std::filesystem;

namespace {

struct Scene {
    GameState game;
    MouseState mouse;
};
Scene gScene;

// The part the hand holds: the torso, in the middle of the figure.
constexpr int kHeldPart = Body::torso;

void holdPart(GameState& game, int index) {
    const BodyPart part = resolvePart(game.body, game.body.parts[index]);
    mouse.mouseX = int16_t(part.x + part.width / 2);
    mouse.mouseY = int16_t(part.y + part.height / 2);
    mouse.moveX = mouse.moveY = 0;
    mouse.leftButton = 2; // pressed, then moved: the hand pulls at the part
    mouse.rightButton = 1;
    game.body.parts[index].hold = 1;
    game.handRecord.parent = linkTo(index);
}

// Splashes at every stage of their fall, spread over the screen, none low
// enough to land in the next frame.
void fillBlood(GameState& game) {
    for (int i = 0; i < kBloodSlots; ++i) {
        BloodSplash& splash = game.bloodSlots[i];
        clearRecord(splash);
        splash.life = 1.0f + float(i % 5);
        splash.x = float((i * 37) % 600 - 30);
        splash.y = float((i * 53) % 260 - 40);
        splash.vx = 0.1f;
        splash.vy = float(i % 4);
    }
}

// Starts the game headless in `dir` and builds the busy scene.
bool buildScene(const std::string& dir) {
    std::error_code error;
    fs::current_path(dir, error);
    if (error) return false;
    platform::useHeadless({});
    gScene.game = GameState{};
    startGame(gScene.game, DisplayOptions{}, 1);
    GameState& game = gScene.game;
    game.gameMode = GameMode::ScoreAttack;
    game.scoreRecord = ScoreRecord{};
    mouse = MouseState{};
    playFrame(game, mouse, keyState, readTimer()); // loads the first stage
    game.showOutlines = true;
    holdPart(game, kHeldPart);
    fillBlood(game);
    gScene.mouse = mouse;
    return true;
}

// The frame just played, kept to check that the scene held.
GameState gPlayed;

void playOne(int frame, bool newCountdown) {
    gPlayed = gScene.game;
    mouse = gScene.mouse;
    // 0.05 s a frame, kept below the 30 s end. The 599 countdown texts are
    // more than the text cache keeps, so each frame renders its text anew.
    if (newCountdown) gPlayed.scoreRecord.elapsed = 0.05f * float(frame % 599);
    clearSoundPlays();
    playFrame(gPlayed, mouse, keyState, readTimer());
    flipFrame();
}

int busySplashes(const GameState& game) {
    int busy = 0;
    for (const BloodSplash& splash : game.bloodSlots)
        if (splash.life > 0.0f) ++busy;
    return busy;
}

void runFrames(benchmark::State& state, bool newCountdown) {
    int frame = 0;
    for (auto _ : state) playOne(frame++, newCountdown);
    // What the last frame had: the grip, the splashes, the mode.
    state.counters["held"] = grabbedPart(gPlayed) == kHeldPart ? 1 : 0;
    state.counters["splashes"] = busySplashes(gPlayed);
    state.counters["outlines"] = gPlayed.showOutlines;
    state.counters["scoreAttack"] = gPlayed.gameMode == GameMode::ScoreAttack ? 1 : 0;
}

void BM_WorstFrame(benchmark::State& state) { runFrames(state, true); }
void BM_WorstFrameTextsCached(benchmark::State& state) { runFrames(state, false); }

void startStages(benchmark::State& state, bool firstTime) {
    GameState game = gScene.game;
    for (auto _ : state) {
        if (firstTime) clearPictureCache();
        game.stageLoaded = false;
        game.stage = game.stage + 1;
        mouse = gScene.mouse;
        clearSoundPlays();
        playFrame(game, mouse, keyState, readTimer());
        flipFrame();
    }
    state.counters["stage"] = game.stage;
}

void BM_StageStart(benchmark::State& state) { startStages(state, false); }
void BM_StageStartFirstTime(benchmark::State& state) { startStages(state, true); }

struct Options {
    std::string dataDir = QMX_DATA_DIR;
    std::string shot;
};

// --data DIR and --shot FILE, taken out of the arguments.
Options takeOptions(int& argc, char** argv) {
    Options options;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--data") == 0 && i + 1 < argc)
            options.dataDir = argv[++i];
        else if (std::strcmp(argv[i], "--shot") == 0 && i + 1 < argc)
            options.shot = fs::absolute(argv[++i]).string();
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    return options;
}

// A fresh folder under the temporary one with a copy of the data set.
std::string copyDataSet(const std::string& source) {
    std::error_code error;
    if (!fs::is_directory(source / fs::path("body"), error)) {
        std::fprintf(stderr, "bench_frame: %s does not hold a data set (build the `data` target)\n",
                     source.c_str());
        return "";
    }
    const fs::path dir = fs::temp_directory_path() / ("qmx_bench_frame_" + std::to_string(::getpid()));
    fs::remove_all(dir, error);
    fs::copy(source, dir, fs::copy_options::recursive, error);
    if (error) {
        std::fprintf(stderr, "bench_frame: cannot copy %s: %s\n", source.c_str(), error.message().c_str());
        return "";
    }
    return dir.string();
}

} // namespace

BENCHMARK(BM_WorstFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorstFrameTextsCached)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StageStart)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StageStartFirstTime)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    const Options options = takeOptions(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    const std::string dir = copyDataSet(options.dataDir);
    if (dir.empty()) return 1;
    const fs::path home = fs::current_path();
    if (!buildScene(dir)) {
        std::fprintf(stderr, "bench_frame: cannot work in %s\n", dir.c_str());
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!options.shot.empty()) {
        playOne(0, true);
        if (!writePng565(options.shot.c_str(), primarySurface.pixels))
            std::fprintf(stderr, "bench_frame: cannot write %s\n", options.shot.c_str());
    }
    std::error_code error;
    fs::current_path(home, error);
    fs::remove_all(dir, error);
    return 0;
}
