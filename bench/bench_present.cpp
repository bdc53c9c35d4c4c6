// What a present costs the SDL display (runtime/platform/sdl_display.cpp)
// on SDL's dummy video driver, where the software renderer draws into
// memory: a frame equal to the one on screen (only the comparison with the
// kept copy), a frame that differs in its last row (the whole comparison,
// then the conversion and present of that row), and a frame that differs
// everywhere (comparison, copy, conversion of the whole frame, present),
// beside memcmp and memcpy of the same 614,400 bytes. The
// X server's share of a real present is not in these; scripts/measure-realtime
// has it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "model/screen.h"
#include "platform/platform.h"

namespace {

constexpr size_t kPixels = size_t(kScreenWidth) * kScreenHeight;

std::vector<uint16_t> picture(uint16_t seed) {
    std::vector<uint16_t> pixels(kPixels);
    for (size_t i = 0; i < kPixels; ++i) pixels[i] = uint16_t((i * 2654435761u) >> 16) ^ seed;
    return pixels;
}

// The display, opened once for all the benchmarks below.
bool displayOpen() {
    static const bool open = [] {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        platform::DisplayOptions options;
        options.title = "bench_present";
        options.windowed = true;
        options.scale = 1;
        std::string error;
        return platform::openDisplay(options, error);
    }();
    return open;
}

void BM_Memcmp(benchmark::State& state) {
    const std::vector<uint16_t> a = picture(0), b = picture(0);
    for (auto _ : state) benchmark::DoNotOptimize(std::memcmp(a.data(), b.data(), kPixels * 2));
}
BENCHMARK(BM_Memcmp);

void BM_Memcpy(benchmark::State& state) {
    const std::vector<uint16_t> a = picture(0);
    std::vector<uint16_t> b(kPixels);
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), kPixels * 2);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Memcpy);

void BM_PresentUnchanged(benchmark::State& state) {
    if (!displayOpen()) return state.SkipWithError("no display");
    const std::vector<uint16_t> frame = picture(0);
    platform::presentFrame(frame.data());
    for (auto _ : state) platform::presentFrame(frame.data());
}
BENCHMARK(BM_PresentUnchanged);

void BM_PresentChanged(benchmark::State& state) {
    if (!displayOpen()) return state.SkipWithError("no display");
    std::vector<uint16_t> a = picture(0), b = a;
    b[kPixels - 1] ^= 0xFFFF;
    bool second = false;
    for (auto _ : state) {
        platform::presentFrame(second ? b.data() : a.data());
        second = !second;
    }
}
BENCHMARK(BM_PresentChanged);

// Every pixel changed: the whole comparison, copy, conversion and present.
void BM_PresentWhollyChanged(benchmark::State& state) {
    if (!displayOpen()) return state.SkipWithError("no display");
    const std::vector<uint16_t> a = picture(0), b = picture(0x5A5A);
    bool second = false;
    for (auto _ : state) {
        platform::presentFrame(second ? b.data() : a.data());
        second = !second;
    }
}
BENCHMARK(BM_PresentWhollyChanged);

} // namespace

BENCHMARK_MAIN();
