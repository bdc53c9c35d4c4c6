// The settings file: what it holds is read and written back, lines it does
// not know survive, and values that cannot be read fall back to the
// defaults and are named.
#include <gtest/gtest.h>

#include "settings_file.h"

// "volume=70" without spaces is read like the spaced form. "true" and "yes" both read as on, and
// window_size is read as WIDTHxHEIGHT. Comment and unknown lines are kept in the output.
TEST(SettingsFile, RoundTripKeepsEverySettingAndForeignLines) {
    const std::string text =
        "# my settings\n"
        "mouse_speed = 0.75\n"
        "future_key = 42\n"
        "volume=70\n"
        "mute = true\n"
        "fullscreen = false\n"
        "window_size = 1024x768\n"
        "integer_scale = yes\n"
        "language = en\n";
    std::string problems;
    SettingsFile file = parseSettings(text, problems);
    EXPECT_EQ(problems, "");
    const Settings& s = file.settings;
    EXPECT_EQ(s.mouseSpeed, 0.75f);
    EXPECT_EQ(s.volume, 70);
    EXPECT_TRUE(s.muted);
    EXPECT_FALSE(s.fullscreen);
    EXPECT_EQ(s.windowWidth, 1024);
    EXPECT_EQ(s.windowHeight, 768);
    EXPECT_TRUE(s.integerScale);
    EXPECT_EQ(s.language, Language::English);
    file.settings.volume = 40;
    // The output writes "key = value", so the changed volume appears as "volume = 40".
    const std::string written = formatSettings(file);
    EXPECT_NE(written.find("# my settings\n"), std::string::npos);
    EXPECT_NE(written.find("future_key = 42\n"), std::string::npos);
    EXPECT_NE(written.find("volume = 40\n"), std::string::npos);
    SettingsFile again = parseSettings(written, problems);
    EXPECT_EQ(problems, "");
    // Parsing and formatting the output again gives the same text, so the format is a fixed point
    // after one round.
    EXPECT_EQ(formatSettings(again), written) << "a second round changes nothing";
}

TEST(SettingsFile, DamagedValuesFallBackToTheDefaultsAndAreNamed) {
    std::string problems;
    const SettingsFile file = parseSettings(
        "mouse_speed = fast\nvolume = 250\nmute = maybe\n"
        "window_size = 10x10\nlanguage = fr\n\x01\xff garbage\n",
        problems);
    // Bad keys are named in file order, joined by ", ". The garbage line has no key, so it is not
    // named.
    EXPECT_EQ(problems, "mouse_speed, volume, mute, window_size, language");
    const Settings defaults;
    EXPECT_EQ(file.settings.mouseSpeed, defaults.mouseSpeed);
    EXPECT_EQ(file.settings.volume, defaults.volume);
    EXPECT_EQ(file.settings.muted, defaults.muted);
    // 10x10 is refused and leaves width 0, meaning no size, so formatting writes no window_size
    // line.
    EXPECT_EQ(file.settings.windowWidth, 0);
    EXPECT_EQ(file.settings.language, defaults.language);
    // A value that cannot be read doesn't count as given.
    EXPECT_FALSE(file.given.mouseSpeed);
    // Written back, the bad values become the defaults; the garbage line stays.
    const std::string written = formatSettings(file);
    EXPECT_NE(written.find("volume = 100\n"), std::string::npos);
    EXPECT_NE(written.find("\x01\xff garbage\n"), std::string::npos);
    EXPECT_EQ(written.find("window_size"), std::string::npos) << "no size to keep";
}

TEST(SettingsFile, AnEmptyFileGetsEveryKnownSetting) {
    std::string problems;
    // An empty file is written back with every known setting at its default. window_size is absent
    // because there is no size.
    const std::string written = formatSettings(parseSettings("", problems));
    for (const char* key : {"mouse_speed = 1\n", "volume = 100\n", "mute = false\n", "fullscreen = true\n",
                            "integer_scale = false\n", "language = ja\n"})
        EXPECT_NE(written.find(key), std::string::npos) << key;
}

// Speeds step by 0.25 and are held within 0.25 to 4.0. An off-step value moves to the next step in
// the asked direction: 1.1 up gives 1.25, not 1.35.
TEST(SettingsFile, MouseSpeedStepsByQuartersWithinItsRange) {
    EXPECT_EQ(nextMouseSpeed(1.0f, -1), 0.75f);
    EXPECT_EQ(nextMouseSpeed(1.0f, 1), 1.25f);
    EXPECT_EQ(nextMouseSpeed(0.25f, -1), 0.25f);
    EXPECT_EQ(nextMouseSpeed(4.0f, 1), 4.0f);
    EXPECT_EQ(nextMouseSpeed(1.1f, 1), 1.25f) << "a hand-written speed joins the steps";
}
