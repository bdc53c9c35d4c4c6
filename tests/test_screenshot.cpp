// F12's screenshots: written off the frame, at most one waiting, every one
// whole under a name of its own, two writers into one folder losing none.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "model/screen.h"
#include "platform/machine.h"
#include "screenshot.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace {

// Runs the test inside a folder of its own (screenshots go to the working
// folder's "screenshots").
class ScreenshotTest : public ::testing::Test {
protected:
    TempDir dir{"qmx_shots_"};
    fs::path before;
    std::vector<uint16_t> frame = std::vector<uint16_t>(std::size_t(kScreenWidth) * kScreenHeight, 0xF800);

    void SetUp() override {
        before = fs::current_path();
        fs::current_path(dir.path());
    }
    void TearDown() override { fs::current_path(before); }

    std::vector<std::string> files() {
        std::vector<std::string> names;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator("screenshots", ec))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(ScreenshotTest, TwoWritersInOneSecondLoseNoPicture) {
    // Two programs' writers saving shots of the same second into one folder.
    constexpr int kEach = 40;
    const std::time_t when = 1800000000;
    std::vector<std::string> a, b;
    auto writer = [this, when](std::vector<std::string>* names) {
        for (int i = 0; i < kEach; ++i) {
            std::string path;
            if (writeScreenshot(frame.data(), when, path)) names->push_back(path);
        }
    };
    std::thread first(writer, &a), second(writer, &b);
    first.join();
    second.join();
    EXPECT_EQ(a.size() + b.size(), std::size_t(2 * kEach));
    std::vector<std::string> all = a;
    all.insert(all.end(), b.begin(), b.end());
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end()) << "a name claimed twice";
    const std::vector<std::string> onDisk = files();
    EXPECT_EQ(onDisk.size(), all.size()) << "every file a name printed, nothing else";
    std::vector<unsigned char> png;
    ASSERT_TRUE(platform::encodePng565(frame.data(), png));
    for (const std::string& name : all) EXPECT_EQ(fs::file_size(name), png.size()) << name;
}

TEST_F(ScreenshotTest, ABurstIsCopiedAtOnceAndFinishedWholeAtTheEnd) {
    setScreenshotSource(frame.data());
    testing::internal::CaptureStdout();
    for (int press = 0; press < 200; ++press) saveScreenshot();
    finishScreenshots();
    saveScreenshot(); // after the end: nothing
    const std::string out = testing::internal::GetCapturedStdout();
    const std::vector<std::string> onDisk = files();
    const long printed = std::count(out.begin(), out.end(), '\n');
    EXPECT_GE(onDisk.size(), 1u);
    EXPECT_LE(onDisk.size(), 200u);
    EXPECT_EQ(long(onDisk.size()), printed) << out;
    for (const std::string& name : onDisk) {
        EXPECT_FALSE(platform::isTemporaryName(name)) << name;
        EXPECT_EQ(name.substr(name.size() - 4), ".png");
    }
    setScreenshotSource(nullptr);
}

// The end drops only the tail of a burst: the one press made just before the
// program ends is its player's picture and is written. (The writer ends with
// the first finish: ctest runs each test in a process of its own.)
TEST_F(ScreenshotTest, APressJustBeforeTheEndIsWritten) {
    setScreenshotSource(frame.data());
    testing::internal::CaptureStdout();
    saveScreenshot();
    finishScreenshots();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(files().size(), 1u) << out;
    setScreenshotSource(nullptr);
}

} // namespace
