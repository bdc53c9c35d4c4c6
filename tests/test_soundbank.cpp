// The sound bank over the headless audio: the twenty files in their order,
// a missing or broken file stopping the load, and a voice that is still
// playing not being restarted.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "data_fixture.h"
#include "data_folder.h"
#include "platform/platform.h"
#include "soundbank.h"

namespace {

class SoundBankTest : public DataFolderTest {
protected:
    // Plays recorded by an earlier test are cleared, so soundPlays() shows only this test's calls.
    void SetUp() override {
        DataFolderTest::SetUp();
        platform::useHeadless({});
        clearSoundPlays();
    }

    // Lets the virtual clock run on by `ms` milliseconds.
    static void wait(uint32_t ms) {
        // The event that waitEvent fills is discarded; only the time passed matters.
        platform::Event event;
        platform::waitEvent(event, ms);
    }
};

} // namespace

TEST_F(SoundBankTest, VoicesComeFromTheFilesInTheirOrder) {
    // Voices 0 to 11 all name Kill.wav, giving twelve copies of the hit sound. Indexes past either
    // end, 20 and -1, give null.
    for (int i = 0; i < 12; ++i) EXPECT_STREQ(soundFileName(i), "wave2\\Kill.wav") << i;
    EXPECT_STREQ(soundFileName(12), "wave2\\himei2.wav");
    EXPECT_STREQ(soundFileName(18), "wave2\\himei8.wav");
    EXPECT_STREQ(soundFileName(19), "wave2\\himei1.wav");
    EXPECT_EQ(soundFileName(20), nullptr);
    EXPECT_EQ(soundFileName(-1), nullptr);
}

// Trace: at 0 ms voice 0 starts, voice 0 again is refused and voice 1 starts. At 30 ms voice 0 is
// still refused. At 70 ms it starts again, then voice 19 starts. Voice 20 leaves no entry.
TEST_F(SoundBankTest, AVoiceStillPlayingIsNotRestarted) {
    const char* failed = nullptr;
    ASSERT_EQ(initSound(&failed), 1);
    playSound(0);
    playSound(0); // the 50 ms hit still sounds
    playSound(1); // another copy of the hit is free
    wait(30);
    playSound(0);
    wait(40); // 70 ms in: the first hit has ended
    playSound(0);
    playSound(19);
    playSound(20); // no such voice: ignored
    const auto& plays = soundPlays();
    // A refused play is still recorded, with started false; only the out-of-range index is absent,
    // which gives six entries.
    ASSERT_EQ(plays.size(), 6u);
    const bool expected[] = {true, false, true, false, true, true};
    const int buffers[] = {0, 0, 1, 0, 0, 19};
    for (std::size_t i = 0; i < plays.size(); ++i) {
        EXPECT_EQ(plays[i].buffer, buffers[i]) << i;
        EXPECT_EQ(plays[i].started, expected[i]) << i;
    }
    clearSoundPlays();
    EXPECT_TRUE(soundPlays().empty());
}

TEST_F(SoundBankTest, FirstFileThatCannotBeLoadedStopsTheLoad) {
    const struct {
        const char* file;
        bool broken;        // present but not a wave image
        const char* failed; // the name initSound reports
    } cases[] = {
        {"wave2/himei5.wav", false, "wave2\\himei5.wav"},
        {"wave2/himei1.wav", false, "wave2\\himei1.wav"},
        {"wave2/Kill.wav", true, "wave2\\Kill.wav"},
        {"wave2/himei8.wav", true, "wave2\\himei8.wav"},
    };
    for (const auto& c : cases) {
        // The tiny data set is rewritten each time, so only this case's file is missing or broken.
        writeTinyDataSet(dir);
        if (c.broken)
            writeBytes(c.file, {'R', 'I', 'F', 'F', 0xFF, 0, 0, 0, 'W', 'A', 'V', 'E'});
        else
            std::filesystem::remove(c.file);
        const char* failed = nullptr;
        EXPECT_EQ(initSound(&failed), 0) << c.file;
        // The name is reported in the data's backslash form, the same as soundFileName.
        EXPECT_STREQ(failed, c.failed);
    }
}

// Accepted: 4,000 to 192,000 Hz; one or two channels; integer PCM at 8, 16, 24 or 32 bits; 32-bit
// float. The extensible tag counts only inside an extensible record. Five seconds of mono 16-bit
// at 22,050 Hz is 220,500 bytes and is taken, but two bytes more is refused. Three bytes past five
// seconds of stereo 16-bit, less than a 4-byte frame, is still taken.
TEST_F(SoundBankTest, TakesOnlyFilesThatHoldASoundEffect) {
    const struct {
        const char* name;
        uint16_t tag, channels;
        uint32_t rate;
        uint16_t bits;
        uint32_t dataBytes;
        bool taken;
        bool extensible = false;
    } cases[] = {
        {"the 4,044-byte 1 Hz file", 1, 1, 1, 16, 4000, false},
        {"3,999 Hz", 1, 1, 3999, 16, 100, false},
        {"4,000 Hz", 1, 1, 4000, 16, 100, true},
        {"192,000 Hz", 1, 2, 192000, 16, 100, true},
        {"192,001 Hz", 1, 1, 192001, 16, 100, false},
        {"no channels", 1, 0, 22050, 16, 100, false},
        {"stereo", 1, 2, 22050, 16, 100, true},
        {"three channels", 1, 3, 22050, 16, 100, false},
        {"8-bit", 1, 1, 22050, 8, 100, true},
        {"24-bit", 1, 2, 48000, 24, 96, true},
        {"32-bit integer", 1, 1, 22050, 32, 100, true},
        {"32-bit float", 3, 2, 44100, 32, 800, true},
        {"12-bit", 1, 1, 22050, 12, 100, false},
        {"64-bit float", 3, 1, 22050, 64, 800, false},
        {"compressed", 2, 1, 22050, 4, 100, false},
        {"extensible tag in a plain record", 0xFFFE, 2, 44100, 16, 100, false},
        {"extensible 24-bit PCM", 1, 2, 48000, 24, 96, true, true},
        {"extensible float", 3, 1, 44100, 32, 800, true, true},
        {"extensible compressed", 2, 1, 22050, 4, 100, false, true},
        {"extensible 3 channels", 1, 3, 22050, 16, 100, false, true},
        {"5 s exactly", 1, 1, 22050, 16, 5 * 22050 * 2, true},
        {"5 s and a sample", 1, 1, 22050, 16, 5 * 22050 * 2 + 2, false},
        {"5 s of 192 kHz float stereo", 3, 2, 192000, 32, 5 * 192000 * 8, true},
        {"5 s and a partial frame", 1, 2, 4000, 16, 5 * 4000 * 4 + 3, true},
        {"empty", 1, 1, 22050, 16, 0, true},
    };
    for (const auto& c : cases) {
        writeTinyDataSet(dir);
        writeBytes("wave2/himei4.wav",
                   wavBytesOf(c.tag, c.channels, c.rate, c.bits, c.dataBytes, 0, c.extensible));
        const char* failed = nullptr;
        EXPECT_EQ(initSound(&failed), c.taken ? 1 : 0) << c.name;
        if (!c.taken) {
            EXPECT_STREQ(failed, "wave2\\himei4.wav") << c.name;
        }
    }
}

TEST_F(SoundBankTest, AnExtensibleWaveFileSounds) {
    // Tools write 24-bit sounds with the extensible format record; the voice
    // takes the samples as the integer PCM the record names.
    writeBytes("wave2/himei4.wav", wavBytesOf(1, 2, 48000, 24, 48000 * 6 / 10, 0x11, true));
    ASSERT_EQ(initSound(nullptr), 1);
    const int himei4 = kHitVoices + 2;
    // This assert pins that the index names the file just replaced.
    ASSERT_STREQ(soundFileName(himei4), "wave2\\himei4.wav");
    playSound(himei4);
    ASSERT_EQ(soundPlays().size(), 1u);
    EXPECT_TRUE(soundPlays()[0].started);
}
