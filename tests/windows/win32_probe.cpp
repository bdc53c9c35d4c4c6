// A small Windows program that drives the Windows backend alone, for the
// tests under Wine (tests/windows/): it opens the window, shows a known
// RGB565 pattern, opens the 20 voices and starts one twice (the second start
// must be refused while the first plays), then prints every event it gets,
// one a line, until Escape or a close request. Exit code 1 after Escape, 3
// when the window cannot be opened.
//   usage: win32_probe.exe [--fullscreen] [--scale N] [--integer-scale]
#include <fcntl.h>
#include <io.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/win32/win32.h"

namespace {
using namespace platform;

// The pattern the test computes too (tests/windows/probe_pattern.py).
uint16_t patternPixel(int x, int y) {
    const uint32_t r = uint32_t(x * 31 / 639), g = uint32_t(y * 63 / 479), b = uint32_t((x ^ y) & 31);
    return uint16_t((r << 11) | (g << 5) | b);
}

const char* kindName(Event::Kind kind) {
    switch (kind) {
    case Event::Mouse: return "mouse";
    case Event::KeyDown: return "keydown";
    case Event::KeyUp: return "keyup";
    case Event::Close: return "close";
    case Event::Quit: return "quit";
    case Event::Screenshot: return "screenshot";
    default: return "none";
    }
}

// Half a second of a 440 Hz tone, 16-bit mono at 22.05 kHz.
std::vector<unsigned char> tone() {
    std::vector<unsigned char> bytes;
    for (int i = 0; i < 11025; ++i) {
        const int16_t s = int16_t(8000.0 * std::sin(i * 2.0 * 3.14159265 * 440.0 / 22050.0));
        bytes.push_back(uint8_t(s & 0xFF));
        bytes.push_back(uint8_t((s >> 8) & 0xFF));
    }
    return bytes;
}
} // namespace

int main(int argc, char** argv) {
    // Lines end in \n alone, as the test's patterns expect.
    _setmode(_fileno(stdout), _O_BINARY);
    DisplayOptions options;
    options.title = "qmx probe";
    options.windowed = true;
    options.scale = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--fullscreen") == 0) options.windowed = false;
        if (std::strcmp(argv[i], "--integer-scale") == 0) options.integerScale = true;
        if (std::strcmp(argv[i], "--scale") == 0 && i + 1 < argc) options.scale = std::atoi(argv[++i]);
    }
    std::string error;
    if (!win32::openDisplay(options, error)) {
        std::printf("error %s\n", error.c_str());
        return 3;
    }
    std::vector<uint16_t> frame(640 * 480);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) frame[y * 640 + x] = patternPixel(x, y);
    win32::presentFrame(frame.data());

    const std::vector<unsigned char> sound = tone();
    PcmFormat format;
    format.channels = 1;
    format.samplesPerSec = 22050;
    format.bitsPerSample = 16;
    const bool opened = win32::openAudio(20);
    const bool loaded = win32::loadVoice(7, format, sound.data(), sound.size());
    const bool first = win32::playVoice(7), second = win32::playVoice(7);
    std::printf("audio open %d device %d load %d first %d second %d\n", opened, win32::audioDeviceOpen(),
                loaded, first, second);
    std::printf("ready\n");
    std::fflush(stdout);

    int exitCode = 0;
    for (bool running = true; running;) {
        win32::beginNextFrame();
        const uint32_t frameEnd = win32::ticks() + 50;
        for (;;) {
            const uint32_t now = win32::ticks();
            const uint32_t left = now < frameEnd ? frameEnd - now : 0;
            Event event;
            if (!win32::waitEvent(event, left)) break;
            if (event.kind == Event::Mouse)
                std::printf("mouse %u %d\n", unsigned(event.slot), int(event.data));
            else
                std::printf("%s %d\n", kindName(event.kind), event.key);
            if (event.kind == Event::KeyDown && event.key == vk::Escape) exitCode = 1;
            if (event.kind == Event::Close || event.kind == Event::Quit || exitCode == 1) running = false;
        }
        win32::frameSeen();
        std::printf("%s", win32::paused() ? "paused\n" : "");
        std::fflush(stdout);
    }
    win32::closeAudio();
    win32::closeDisplay();
    return exitCode;
}
