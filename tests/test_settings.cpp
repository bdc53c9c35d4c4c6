// The run's settings: read from the file with the command line winning for
// the run, changed by the keys in play and written back whole, a damaged
// file warning once and never stopping a start, nothing at all headless.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/platform.h"
#include "settings.h"
#include "temp_dir.h"

namespace vk = platform::vk;

namespace {

std::string readText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stream is a temporary, flushed and closed at the end of the statement, so the file is
// complete before the next call reads it.
void writeText(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

class SettingsTest : public ::testing::Test {
protected:
    // Each test starts on the headless platform with a settings file path inside its own temp
    // folder. No file exists there until a test writes one.
    void SetUp() override {
        platform::useHeadless({});
        options.file = folder.file("settings.ini");
    }
    TempDir folder{"qmx_settings_"};
    SettingsOptions options;
};

} // namespace

// F5 lowers the mouse speed from 1.0 to 0.75 and writes it at once. After M and then F7, the next
// run finds volume 90 and not muted. settingsKey returns false for keys it does not take.
TEST_F(SettingsTest, KeysChangeWriteAndASecondRunFindsThem) {
    EXPECT_EQ(startSettings(options, false).mouseSpeed, 1.0f);
    EXPECT_TRUE(settingsKey(vk::F5));
    EXPECT_NE(readText(options.file).find("mouse_speed = 0.75\n"), std::string::npos) << "written at once";
    EXPECT_TRUE(settingsKey(vk::M));
    EXPECT_TRUE(settingsKey(vk::F7));
    EXPECT_FALSE(settingsKey(vk::B)) << "the programs' own keys are theirs";
    finishSettings();
    const Settings next = startSettings(options, false);
    EXPECT_EQ(next.mouseSpeed, 0.75f);
    EXPECT_EQ(next.volume, 90);
    EXPECT_FALSE(next.muted) << "a volume key turns the sound on again";
    finishSettings();
}

// The file's language is still read. Volume from the command line wins for the run, but finishing
// writes the file's 50 back. A mouse speed absent from the file is written as given, 2.
TEST_F(SettingsTest, TheCommandLineWinsForTheRunWithoutBeingWritten) {
    writeText(options.file, "volume = 50\nlanguage = en\n");
    options.values.volume = 80;
    options.given.volume = true;
    options.values.mouseSpeed = 2.0f;
    options.given.mouseSpeed = true; // the file lacks it: kept
    const Settings run = startSettings(options, false);
    EXPECT_EQ(run.volume, 80);
    EXPECT_EQ(run.language, Language::English);
    finishSettings();
    const std::string text = readText(options.file);
    EXPECT_NE(text.find("volume = 50\n"), std::string::npos) << text;
    EXPECT_NE(text.find("mouse_speed = 2\n"), std::string::npos) << text;
    // Changed in play, the command line's setting is kept after all.
    startSettings(options, false);
    // A volume key in play makes the run's value the setting, so 90 replaces the file's 50.
    settingsKey(vk::F8);
    finishSettings();
    EXPECT_NE(readText(options.file).find("volume = 90\n"), std::string::npos);
}

// "loud" falls back to the default 100 while the other lines are still read. The single warning
// line names the file and the key. The unknown line survives the rewrite.
TEST_F(SettingsTest, ADamagedFileWarnsOnceStartsWithDefaultsAndKeepsForeignLines) {
    writeText(options.file, "volume = loud\nmy_own = thing\nmouse_speed = 0.5\n");
    testing::internal::CaptureStderr();
    const Settings run = startSettings(options, false);
    const std::string warning = testing::internal::GetCapturedStderr();
    EXPECT_EQ(run.volume, 100);
    EXPECT_EQ(run.mouseSpeed, 0.5f);
    EXPECT_EQ(std::count(warning.begin(), warning.end(), '\n'), 1) << warning;
    EXPECT_NE(warning.find(options.file), std::string::npos) << warning;
    EXPECT_NE(warning.find("volume"), std::string::npos) << warning;
    finishSettings();
    const std::string text = readText(options.file);
    EXPECT_NE(text.find("my_own = thing\n"), std::string::npos) << text;
    EXPECT_NE(text.find("volume = 100\n"), std::string::npos) << text;
}

TEST_F(SettingsTest, BinaryRubbishOrAFolderNeverStopsAStart) {
    // The length 7 is passed explicitly so the leading NUL byte is written too.
    writeText(options.file, std::string("\0\xff\xfe=\x01\n\x7f", 7));
    testing::internal::CaptureStderr();
    EXPECT_EQ(startSettings(options, false).volume, 100);
    finishSettings();
    testing::internal::GetCapturedStderr();
    // A folder in place of the file still gives a start with defaults, and a message goes to
    // stderr.
    options.file = folder.path();
    testing::internal::CaptureStderr();
    EXPECT_EQ(startSettings(options, false).mouseSpeed, 1.0f);
    finishSettings();
    EXPECT_NE(testing::internal::GetCapturedStderr(), "");
}

// Headless, the file is ignored: the language stays the default Japanese and keys aren't taken.
// options.none behaves the same, and the file is left exactly as written.
TEST_F(SettingsTest, HeadlessAndNoSettingsReadAndWriteNothing) {
    writeText(options.file, "language = en\n");
    EXPECT_EQ(startSettings(options, true).language, Language::Japanese);
    EXPECT_FALSE(settingsKey(vk::F5));
    finishSettings();
    options.none = true;
    EXPECT_EQ(startSettings(options, false).language, Language::Japanese);
    finishSettings();
    EXPECT_EQ(readText(options.file), "language = en\n");
}
