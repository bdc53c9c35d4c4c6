// The floor: a measurement tool under bench/, not game code, so it talks to
// SDL directly. It opens the same kind of window as the game's display
// (runtime/platform/sdl_display.cpp: 640x480 times --scale; the renderer
// named by --renderer, the window made with the flags that renderer needs;
// a streaming texture in the window's pixel format where the renderer takes
// it; relative mouse mode) and then does only what the game's frame loop
// cannot avoid when its picture changes every frame: every 50 ms it converts
// one 640x480 RGB565 frame into the texture, copies it to the window and
// presents it, then waits for the rest of the 50 ms with
// SDL_WaitEventTimeout as the game's frame end does. The game's cost above
// this is its own. scripts/measure-realtime runs it beside the game.
//
// usage: floor [--scale N] [--renderer software|accelerated] [--no-present]
//              [--frames N | --seconds S] [--times FILE] [--verbose]
//   --renderer software     SDL's software renderer without framebuffer
//                           acceleration (the game's choice on a CPU-only
//                           OpenGL, or with QMX_RENDERER=software)
//   --renderer accelerated  SDL's first accelerated renderer (the default)
// Ends after the frames or seconds, on Escape, or when the window is closed.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr uint32_t kFramePeriod = 50;

struct Options {
    int scale = 1;
    bool software = false;
    bool present = true;
    long frames = -1;    // -1: no limit
    double seconds = -1; // -1: no limit
    const char* timesPath = nullptr;
    bool verbose = false;
};

int64_t monotonicNs() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

int64_t realtimeUs() {
    timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    return int64_t(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}

void usage(FILE* out) {
    std::fputs(
        "usage: floor [--scale N] [--renderer software|accelerated] [--no-present] [--frames N | --seconds "
        "S]\n"
        "             [--times FILE] [--verbose]\n"
        "  --no-present  only the 50 ms wait loop: no upload, no present\n"
        "  --times FILE  one line per frame: 'p <before ns> <after ns> 1' (CLOCK_MONOTONIC)\n"
        "  --verbose     print the SDL version, video driver and renderer\n",
        out);
}

bool parseArgs(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--scale" && hasValue) {
            options.scale = std::clamp(std::atoi(argv[++i]), 1, 16);
        } else if (arg == "--renderer" && hasValue) {
            const std::string name = argv[++i];
            if (name != "software" && name != "accelerated") {
                std::fprintf(stderr, "floor: --renderer takes software or accelerated\n");
                return false;
            }
            options.software = name == "software";
        } else if (arg == "--no-present") {
            options.present = false;
        } else if (arg == "--frames" && hasValue) {
            options.frames = std::atol(argv[++i]);
        } else if (arg == "--seconds" && hasValue) {
            options.seconds = std::atof(argv[++i]);
        } else if (arg == "--times" && hasValue) {
            options.timesPath = argv[++i];
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--help") {
            usage(stdout);
            std::exit(0);
        } else {
            std::fprintf(stderr, "floor: unknown or incomplete option %s\n", arg.c_str());
            usage(stderr);
            return false;
        }
    }
    return true;
}

struct Canvas {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    Uint32 format = SDL_PIXELFORMAT_RGB565;
};

int driverIndex(const char* name) {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::strcmp(info.name, name) == 0) return i;
    }
    return -1;
}

// The window's own pixel format where the renderer takes it, else the
// renderer's first (as the game's display chooses).
Uint32 textureFormat(SDL_Renderer* renderer, SDL_Window* window) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || info.num_texture_formats == 0)
        return SDL_PIXELFORMAT_RGB565;
    for (Uint32 i = 0; i < info.num_texture_formats; ++i)
        if (info.texture_formats[i] == SDL_GetWindowPixelFormat(window)) return info.texture_formats[i];
    return info.texture_formats[0];
}

// The game's display, step for step.
bool openCanvas(const Options& options, Canvas& canvas) {
    SDL_SetHint(SDL_HINT_MOUSE_RELATIVE_SCALING, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "floor: cannot open the display: %s\n", SDL_GetError());
        return false;
    }
    if (options.software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    canvas.window =
        SDL_CreateWindow("qmx_floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth * options.scale,
                         kHeight * options.scale, options.software ? 0 : SDL_WINDOW_OPENGL);
    if (!canvas.window) {
        std::fprintf(stderr, "floor: cannot open a window: %s\n", SDL_GetError());
        return false;
    }
    canvas.renderer = options.software
                          ? SDL_CreateRenderer(canvas.window, driverIndex("software"), SDL_RENDERER_SOFTWARE)
                          : SDL_CreateRenderer(canvas.window, -1, SDL_RENDERER_ACCELERATED);
    if (!canvas.renderer) {
        std::fprintf(stderr, "floor: cannot draw into the window: %s\n", SDL_GetError());
        return false;
    }
    canvas.format = textureFormat(canvas.renderer, canvas.window);
    canvas.texture =
        SDL_CreateTexture(canvas.renderer, canvas.format, SDL_TEXTUREACCESS_STREAMING, kWidth, kHeight);
    if (!canvas.texture) {
        std::fprintf(stderr, "floor: cannot make the frame texture: %s\n", SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(canvas.texture, SDL_BLENDMODE_NONE);
    // The game clears the new window once before its first frame.
    SDL_SetRenderDrawColor(canvas.renderer, 0, 0, 0, 255);
    SDL_RenderClear(canvas.renderer);
    SDL_RenderPresent(canvas.renderer);
    SDL_ShowCursor(SDL_DISABLE);
    SDL_SetRelativeMouseMode(SDL_TRUE);
    SDL_StopTextInput();
    return true;
}

void closeCanvas(Canvas& canvas) {
    if (canvas.texture) SDL_DestroyTexture(canvas.texture);
    if (canvas.renderer) SDL_DestroyRenderer(canvas.renderer);
    if (canvas.window) SDL_DestroyWindow(canvas.window);
    SDL_Quit();
}

// The OpenGL implementation behind an opengl renderer (its context is
// current once the renderer exists), or "" for the other renderers.
std::string glRenderer(const SDL_RendererInfo& info) {
    if (std::strncmp(info.name, "opengl", 6) != 0) return "";
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned kGlRenderer = 0x1F01, kGlVersion = 0x1F02;
    if (!getString || !getString(kGlRenderer)) return "";
    const unsigned char* version = getString(kGlVersion);
    return std::string(", GL ") + reinterpret_cast<const char*>(getString(kGlRenderer)) +
           (version ? std::string(" / ") + reinterpret_cast<const char*>(version) : std::string());
}

void printSetup(const Canvas& canvas) {
    SDL_version compiled, linked;
    SDL_VERSION(&compiled);
    SDL_GetVersion(&linked);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(canvas.renderer, &info);
    std::printf("floor: SDL %d.%d.%d (built with %d.%d.%d), video driver %s, renderer %s%s%s%s\n",
                linked.major, linked.minor, linked.patch, compiled.major, compiled.minor, compiled.patch,
                SDL_GetCurrentVideoDriver(), info.name,
                (info.flags & SDL_RENDERER_ACCELERATED) ? " (accelerated)" : "",
                (info.flags & SDL_RENDERER_SOFTWARE) ? " (software)" : "", glRenderer(info).c_str());
    std::fflush(stdout);
}

// A fixed picture (colour ramps); one white row moves down a row per frame
// so no layer can skip the copy.
uint16_t patternPixel(int x, int y) { return uint16_t(((x >> 2) << 11) | ((y >> 3) << 5) | 8); }

void paintFrame(std::vector<uint16_t>& pixels) {
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) pixels[y * kWidth + x] = patternPixel(x, y);
}

void markFrame(std::vector<uint16_t>& pixels, long frame) {
    const int row = int(frame % kHeight);
    const int previous = int((frame + kHeight - 1) % kHeight);
    for (int x = 0; x < kWidth; ++x) pixels[previous * kWidth + x] = patternPixel(x, previous);
    std::fill_n(&pixels[row * kWidth], kWidth, uint16_t(0xFFFF));
}

// The game's present of a changed frame: converted into the texture, copied
// over the whole window (which a whole multiple of the frame fills, so
// nothing else is drawn), presented.
void present(const Canvas& canvas, const std::vector<uint16_t>& pixels) {
    const int pitch = kWidth * int(sizeof(uint16_t));
    if (canvas.format == SDL_PIXELFORMAT_RGB565) {
        SDL_UpdateTexture(canvas.texture, nullptr, pixels.data(), pitch);
    } else {
        void* texels = nullptr;
        int texturePitch = 0;
        if (SDL_LockTexture(canvas.texture, nullptr, &texels, &texturePitch) == 0) {
            SDL_ConvertPixels(kWidth, kHeight, SDL_PIXELFORMAT_RGB565, pixels.data(), pitch, canvas.format,
                              texels, texturePitch);
            SDL_UnlockTexture(canvas.texture);
        }
    }
    SDL_RenderCopy(canvas.renderer, canvas.texture, nullptr, nullptr);
    SDL_RenderPresent(canvas.renderer);
}

// True when the event ends the run: Escape, a close or quit request.
bool endsRun(const SDL_Event& event) {
    if (event.type == SDL_QUIT) return true;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) return true;
    return event.type == SDL_KEYDOWN && event.key.keysym.scancode == SDL_SCANCODE_ESCAPE;
}

// The game's frame end: handle what is waiting, then wait for events until
// 50 ms have passed since the frame's start. False when the run should end.
bool waitFrameEnd(uint32_t frameStart) {
    SDL_Event event;
    for (;;) {
        while (SDL_PollEvent(&event))
            if (endsRun(event)) return false;
        const uint32_t now = SDL_GetTicks();
        if (!(now < frameStart + kFramePeriod)) return true;
        if (SDL_WaitEventTimeout(&event, int(frameStart + kFramePeriod - now)) && endsRun(event))
            return false;
    }
}

struct FrameTimes {
    std::vector<int64_t> before, after;
};

void writeTimes(const char* path, int64_t startRealUs, int64_t startMonoNs, const FrameTimes& times) {
    FILE* out = std::fopen(path, "w");
    if (!out) {
        std::perror("floor: --times");
        return;
    }
    std::fprintf(out, "start %lld %lld\n", (long long)startRealUs, (long long)startMonoNs);
    for (size_t i = 0; i < times.after.size(); ++i)
        std::fprintf(out, "p %lld %lld 1\n", (long long)times.before[i], (long long)times.after[i]);
    std::fclose(out);
}

// Frame periods between consecutive frame ends, in ms.
void printSummary(const FrameTimes& times, int64_t startMonoNs) {
    const size_t n = times.after.size();
    if (n == 0) return;
    const double firstMs = double(times.after[0] - startMonoNs) / 1e6;
    if (n < 2) {
        std::printf("floor: 1 frame, first frame end %.1f ms after start\n", firstMs);
        return;
    }
    std::vector<double> deviation;
    double sum = 0, longest = 0;
    for (size_t i = 1; i < n; ++i) {
        const double period = double(times.after[i] - times.after[i - 1]) / 1e6;
        sum += period;
        longest = std::max(longest, period);
        deviation.push_back(std::fabs(period - double(kFramePeriod)));
    }
    std::sort(deviation.begin(), deviation.end());
    const size_t p99 = size_t(std::ceil(0.99 * double(deviation.size()))) - 1;
    std::printf(
        "floor: %zu frames, period mean %.3f ms, p99 |period-50| %.3f ms, max %.3f ms, "
        "first frame end %.1f ms after start\n",
        n, sum / double(n - 1), deviation[p99], longest, firstMs);
}

} // namespace

int main(int argc, char** argv) {
    const int64_t startRealUs = realtimeUs();
    const int64_t startMonoNs = monotonicNs();
    Options options;
    if (!parseArgs(argc, argv, options)) return 2;
    Canvas canvas;
    if (!openCanvas(options, canvas)) {
        closeCanvas(canvas);
        return 1;
    }
    if (options.verbose) printSetup(canvas);

    std::vector<uint16_t> pixels(kWidth * kHeight);
    paintFrame(pixels);
    FrameTimes times;
    times.before.reserve(1 << 16);
    times.after.reserve(1 << 16);
    const int64_t endNs = options.seconds < 0 ? INT64_MAX : startMonoNs + int64_t(options.seconds * 1e9);
    for (long frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
        const uint32_t frameStart = SDL_GetTicks();
        const int64_t before = monotonicNs();
        if (options.present) {
            markFrame(pixels, frame);
            present(canvas, pixels);
        }
        times.before.push_back(before);
        times.after.push_back(monotonicNs());
        if (!waitFrameEnd(frameStart) || monotonicNs() >= endNs) break;
    }
    closeCanvas(canvas);
    if (options.timesPath) writeTimes(options.timesPath, startRealUs, startMonoNs, times);
    printSummary(times, startMonoNs);
    return 0;
}
