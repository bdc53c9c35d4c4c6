// Timings of the drawing every frame does: full-screen copies (unkeyed, and
// keyed on sprite-like and on random data) beside memcpy of the same
// 614,400 bytes, keyed sprite copies, fills, texts (cached and new) and
// image scaling. A frame has 50 ms; these show how little of it the drawing
// takes. At the end it prints each full-screen copy's median against
// memcpy's; run with --benchmark_repetitions=9
// --benchmark_enable_random_interleaving=true for figures that hold on a
// busy machine.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "pixels/image_scale.h"
#include "pixels/surface.h"
#include "video.h"

static void fillPattern(Surface& s) {
    for (int i = 0; i < kScreenWidth * kScreenHeight; ++i)
        s.pixels[i] = uint16_t((i * 2654435761u) >> 20) & 0xFFFE;
    s.colorKey = true;
}

// A small fixed random source, so every run copies the same pixels.
struct Xorshift {
    uint32_t state = 2463534242u;
    uint32_t next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
};

// What a sprite sheet looks like to a keyed copy: opaque runs of 20 to 200
// pixels between transparent runs of 4 to 60, across the rows.
static void fillSpriteLike(Surface& s) {
    Xorshift random;
    bool opaque = true;
    for (int i = 0; i < kScreenWidth * kScreenHeight;) {
        const int run = opaque ? 20 + int(random.next() % 181) : 4 + int(random.next() % 57);
        for (int k = 0; k < run && i < kScreenWidth * kScreenHeight; ++k, ++i)
            s.pixels[i] = opaque ? uint16_t(1 + random.next() % 0xFFFF) : 0;
        opaque = !opaque;
    }
    s.colorKey = true;
}

// Every pixel transparent or not at random: the worst case for a copy that
// branches on each pixel.
static void fillRandom(Surface& s) {
    Xorshift random;
    for (uint16_t& p : s.pixels) {
        const uint32_t r = random.next();
        p = r & 0x10000 ? uint16_t(1 + r % 0xFFFF) : 0;
    }
    s.colorKey = true;
}

enum class FullCopy { Memcpy, Unkeyed, KeyedSpriteLike, KeyedRandom };

// One full-screen copy from effectsSurface to backBuffer per iteration;
// memcpy of the same bytes is the reference.
static void BM_FullScreen(benchmark::State& state, FullCopy kind) {
    if (kind == FullCopy::KeyedRandom)
        fillRandom(effectsSurface);
    else
        fillSpriteLike(effectsSurface);
    fillPattern(backBuffer);
    for (auto _ : state) {
        switch (kind) {
        case FullCopy::Memcpy:
            std::memcpy(backBuffer.pixels, effectsSurface.pixels, sizeof backBuffer.pixels);
            break;
        case FullCopy::Unkeyed:
            blitClipped(backBuffer, 0, 0, 640, 480, effectsSurface, 0, 0, ColorKey::Ignore);
            break;
        default: blitClipped(backBuffer, 0, 0, 640, 480, effectsSurface, 0, 0, ColorKey::Use); break;
        }
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(sizeof backBuffer.pixels));
}
BENCHMARK_CAPTURE(BM_FullScreen, memcpy, FullCopy::Memcpy);
BENCHMARK_CAPTURE(BM_FullScreen, unkeyed, FullCopy::Unkeyed);
BENCHMARK_CAPTURE(BM_FullScreen, keyed_sprite_like, FullCopy::KeyedSpriteLike);
BENCHMARK_CAPTURE(BM_FullScreen, keyed_random, FullCopy::KeyedRandom);

static void BM_KeyedSplashCopies(benchmark::State& state) {
    fillPattern(effectsSurface);
    for (auto _ : state) {
        // A busy frame: a hundred 100x100 blood splashes.
        for (int i = 0; i < 100; ++i)
            blitClipped(backBuffer, (i * 37) % 600 - 20, (i * 53) % 440 - 20, 100, 100, effectsSurface,
                        100 * (i % 6), 0, ColorKey::Use);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_KeyedSplashCopies);

static void BM_OutlineFills(benchmark::State& state) {
    for (auto _ : state) {
        for (int i = 0; i < 11; ++i) drawRectOutline(backBuffer, 10.5f + i * 40, 20.0f, 35.0f, 120.0f, 0);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_OutlineFills);

static void BM_TextCached(benchmark::State& state) {
    for (auto _ : state) drawText(backBuffer, 200, 220, "normal mode ->L Click!", 255, 255, 255);
}
BENCHMARK(BM_TextCached);

static void BM_TextChangingNumber(benchmark::State& state) {
    int n = 0;
    char text[64];
    for (auto _ : state) {
        std::snprintf(text, sizeof text, "score=%4d", n++);
        drawText(backBuffer, 550, 446, text, 255, 255, 255);
    }
}
BENCHMARK(BM_TextChangingNumber);

static void BM_ScaleSpriteTo25(benchmark::State& state) {
    Image image;
    image.width = image.height = 100;
    image.pixels.assign(100 * 100, 0x00C08040);
    for (auto _ : state) benchmark::DoNotOptimize(scaleImage(image, 25, 25));
}
BENCHMARK(BM_ScaleSpriteTo25);

namespace {

// The console report, and at the end the full-screen copies against memcpy:
// the median over repetitions of the CPU time per copy.
class CopyRatioReporter : public benchmark::ConsoleReporter {
public:
    CopyRatioReporter() : ConsoleReporter(OO_Tabular) {}

    // Each repetition's time, or the median when only aggregates are
    // reported.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // BENCHMARK_CAPTURE names them "BM_FullScreen/<copy>".
            const std::string prefix = "BM_FullScreen/";
            const std::string& name = run.run_name.function_name;
            if (name.compare(0, prefix.size(), prefix) != 0) continue;
            const std::string copy = name.substr(prefix.size());
            const double us =
                run.GetAdjustedCPUTime() * 1e6 / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (run.run_type == Run::RT_Iteration)
                times_[copy].push_back(us);
            else if (run.aggregate_name == "median")
                medians_[copy] = us;
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        const double memcpyTime = median("memcpy");
        if (memcpyTime <= 0) return;
        std::printf("\nFull-screen copies of 614,400 bytes, median CPU time per copy:\n");
        for (const char* name : {"memcpy", "unkeyed", "keyed_sprite_like", "keyed_random"}) {
            const double time = median(name);
            if (time > 0) std::printf("  %-18s %9.2f us  %5.2fx memcpy\n", name, time, time / memcpyTime);
        }
    }

private:
    double median(const std::string& name) const {
        const auto aggregate = medians_.find(name);
        if (aggregate != medians_.end()) return aggregate->second;
        const auto found = times_.find(name);
        if (found == times_.end()) return 0;
        std::vector<double> values = found->second;
        std::sort(values.begin(), values.end());
        const size_t n = values.size();
        return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    }
    std::map<std::string, std::vector<double>> times_;
    std::map<std::string, double> medians_;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    CopyRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
