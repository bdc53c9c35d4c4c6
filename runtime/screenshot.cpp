// F12's screenshots (see screenshot.h).
#include "screenshot.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>

#include "png_writer.h"

namespace fs = std::filesystem;

namespace {
const uint16_t* source = nullptr;

std::string timeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d_%H-%M-%S", &local);
    return text;
}

fs::path freeName(const fs::path& folder) {
    const std::string stamp = timeStamp();
    fs::path path = folder / (stamp + ".png");
    std::error_code ec;
    for (int n = 2; fs::exists(path, ec); ++n) path = folder / (stamp + "-" + std::to_string(n) + ".png");
    return path;
}
} // namespace

void setScreenshotSource(const uint16_t* pixels) { source = pixels; }

void saveScreenshot() {
    if (!source) return;
    const fs::path folder = "screenshots";
    std::error_code ec;
    fs::create_directories(folder, ec);
    const std::string path = freeName(folder).string();
    if (ec || !writePng565(path.c_str(), source)) {
        std::fprintf(stderr, "could not write the screenshot %s\n", path.c_str());
        return;
    }
    std::printf("screenshot %s\n", path.c_str());
    std::fflush(stdout);
}
