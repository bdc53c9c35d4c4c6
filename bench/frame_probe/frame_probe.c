/* Frame probe: a measurement tool, not game code. Loaded with LD_PRELOAD
 * into the game or the floor program by scripts/measure-realtime, it wraps
 * SDL_RenderPresent, SDL_UpdateTexture and SDL_UnlockTexture (an upload
 * through a locked texture) and records, for every present,
 * CLOCK_MONOTONIC before and after the call and whether a texture upload
 * came since the last present (the game's start-up clear has none). The
 * program itself is not changed.
 *
 * Output (text, to the file named by FRAME_PROBE_OUT; without it the probe
 * only passes the calls on):
 *   start <realtime us> <monotonic ns>      when the probe was loaded
 *   p <before ns> <after ns> <uploaded 0|1> one line per present
 * Lines are kept in a buffer and written when it fills, at exit and on
 * SIGTERM (which then ends the program as it would have). */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

typedef void (*PresentFn)(void*);
typedef int (*UpdateTextureFn)(void*, const void*, const void*, int);
typedef void (*UnlockTextureFn)(void*);

enum { kBufferSize = 1 << 16, kLineMax = 96 };

static char gBuffer[kBufferSize];
static volatile size_t gUsed;
static int gFd = -1;
static int gUploaded;
static PresentFn gPresent;
static UpdateTextureFn gUpdateTexture;
static UnlockTextureFn gUnlockTexture;

static int64_t nowNs(clockid_t clock) {
    struct timespec ts;
    clock_gettime(clock, &ts);
    return (int64_t)ts.tv_sec * 1000000000 + ts.tv_nsec;
}

/* Only write(): also called from the signal handler. */
static void flushBuffer(void) {
    size_t done = 0;
    const size_t used = gUsed;
    if (gFd < 0) return;
    while (done < used) {
        const ssize_t n = write(gFd, gBuffer + done, used - done);
        if (n <= 0) break;
        done += (size_t)n;
    }
    gUsed = 0;
}

static void append(const char* line, int length) {
    if (gFd < 0 || length <= 0) return;
    if (gUsed + (size_t)length > sizeof gBuffer) flushBuffer();
    memcpy(gBuffer + gUsed, line, (size_t)length);
    gUsed += (size_t)length;
}

static void onTerm(int sig) {
    flushBuffer();
    signal(sig, SIG_DFL);
    raise(sig);
}

__attribute__((constructor)) static void probeStart(void) {
    const char* path = getenv("FRAME_PROBE_OUT");
    /* Children the program may start must not write into the same file. */
    unsetenv("FRAME_PROBE_OUT");
    gPresent = (PresentFn)dlsym(RTLD_NEXT, "SDL_RenderPresent");
    gUpdateTexture = (UpdateTextureFn)dlsym(RTLD_NEXT, "SDL_UpdateTexture");
    gUnlockTexture = (UnlockTextureFn)dlsym(RTLD_NEXT, "SDL_UnlockTexture");
    if (!path || !*path) return;
    gFd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (gFd < 0) {
        perror("frame_probe: FRAME_PROBE_OUT");
        return;
    }
    char line[kLineMax];
    const int length = snprintf(line, sizeof line, "start %lld %lld\n",
                                (long long)(nowNs(CLOCK_REALTIME) / 1000), (long long)nowNs(CLOCK_MONOTONIC));
    append(line, length);
    flushBuffer();
    /* Installed before SDL starts, SDL leaves SIGTERM to us: the program
     * still ends on it, with its records written. */
    signal(SIGTERM, onTerm);
}

__attribute__((destructor)) static void probeEnd(void) { flushBuffer(); }

int SDL_UpdateTexture(void* texture, const void* rect, const void* pixels, int pitch) {
    gUploaded = 1;
    return gUpdateTexture ? gUpdateTexture(texture, rect, pixels, pitch) : -1;
}

void SDL_UnlockTexture(void* texture) {
    gUploaded = 1;
    if (gUnlockTexture) gUnlockTexture(texture);
}

void SDL_RenderPresent(void* renderer) {
    const int64_t before = nowNs(CLOCK_MONOTONIC);
    if (gPresent) gPresent(renderer);
    const int64_t after = nowNs(CLOCK_MONOTONIC);
    char line[kLineMax];
    const int length =
        snprintf(line, sizeof line, "p %lld %lld %d\n", (long long)before, (long long)after, gUploaded);
    gUploaded = 0;
    append(line, length);
}
