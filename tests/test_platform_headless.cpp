// The headless backend: script delivery by frame, the virtual clock, kept
// frames and voices that follow the clock.
#include <gtest/gtest.h>

#include <vector>

#include "model/screen.h"
#include "platform/common/voice_clock.h"
#include "platform/platform.h"

namespace {
using namespace platform;

// Builds a scripted event for one frame. Only the kind and key are set, and the key defaults to 0.
ScriptedEvent scripted(int frame, Event::Kind kind, int key = 0) {
    ScriptedEvent s;
    s.frame = frame;
    s.event.kind = kind;
    s.event.key = key;
    return s;
}

// The slot number becomes a MouseSlot, so raw offsets such as 12 (Left) can be scripted.
ScriptedEvent scriptedMouse(int frame, uint32_t slot, int32_t data) {
    ScriptedEvent s = scripted(frame, Event::Mouse);
    s.event.slot = MouseSlot(slot);
    s.event.data = data;
    return s;
}

// The events waitEvent hands out for the current frame, as keys/offsets.
std::vector<int> takeFrame() {
    std::vector<int> taken;
    Event event;
    while (waitEvent(event, 0)) taken.push_back(event.kind == Event::Mouse ? int(event.slot) : event.key);
    return taken;
}

// The script lists frames 2, 0, 2, 0 out of order. Frame 0 still yields its three events in file
// order, frame 1 yields none and frame 2 yields 0x42 then 0x20.
TEST(PlatformHeadless, DeliversEachFramesEventsInFileOrder) {
    // Out of frame order in the file; file order holds within one frame.
    useHeadless({scripted(2, Event::KeyDown, 0x42), scriptedMouse(0, 4, -3), scriptedMouse(0, 0, 5),
                 scripted(2, Event::KeyUp, 0x20), scripted(0, Event::KeyDown, 0x26)});
    EXPECT_STREQ(backend().name, "headless");
    EXPECT_FALSE(showsFrames());
    EXPECT_EQ(takeFrame(), (std::vector<int>{4, 0, 0x26}));
    beginNextFrame();
    EXPECT_EQ(takeFrame(), std::vector<int>{});
    beginNextFrame();
    EXPECT_EQ(takeFrame(), (std::vector<int>{0x42, 0x20}));
    beginNextFrame();
    EXPECT_EQ(takeFrame(), std::vector<int>{});
}

// Close and Quit pass through as they are. Waits that find an event leave the virtual clock at 0.
TEST(PlatformHeadless, EventFieldsArriveUnchanged) {
    ScriptedEvent press = scriptedMouse(0, 12, 0x80);
    useHeadless({press, scripted(0, Event::Close), scripted(0, Event::Quit)});
    Event event;
    ASSERT_TRUE(waitEvent(event, 50));
    EXPECT_EQ(event.kind, Event::Mouse);
    EXPECT_EQ(event.slot, MouseSlot::Left);
    EXPECT_EQ(event.data, 0x80);
    ASSERT_TRUE(waitEvent(event, 50));
    EXPECT_EQ(event.kind, Event::Close);
    ASSERT_TRUE(waitEvent(event, 50));
    EXPECT_EQ(event.kind, Event::Quit);
    EXPECT_EQ(ticks(), 0u) << "delivering events takes no time";
}

// Trace: the event belongs to frame 1, so at frame 0 a 50 ms wait finds nothing and moves the
// clock to 50. A zero wait adds nothing, and a 7 ms wait makes 57. After beginNextFrame the event
// is found and the clock stays at 57.
TEST(PlatformHeadless, ClockMovesOnlyWhenAWaitFindsNothing) {
    useHeadless({scripted(1, Event::KeyDown, 0x1B)});
    EXPECT_EQ(ticks(), 0u);
    Event event;
    EXPECT_FALSE(waitEvent(event, 50));
    EXPECT_EQ(ticks(), 50u);
    EXPECT_FALSE(waitEvent(event, 0));
    EXPECT_FALSE(waitEvent(event, 7));
    EXPECT_EQ(ticks(), 57u);
    beginNextFrame();
    EXPECT_TRUE(waitEvent(event, 50));
    EXPECT_EQ(ticks(), 57u);
}

// Two beginNextFrame calls move to frame 2, so the frame 0 and frame 1 events are passed over for
// good.
TEST(PlatformHeadless, EventsOfAFrameAlreadyGoneAreNeverDelivered) {
    useHeadless({scripted(0, Event::KeyDown, 0x41), scripted(1, Event::KeyDown, 0x42)});
    beginNextFrame();
    beginNextFrame();
    EXPECT_EQ(takeFrame(), std::vector<int>{});
}

// The second useHeadless sets the clock back to 0 and the frame back to 0, after the first session
// had moved both.
TEST(PlatformHeadless, UseHeadlessAgainStartsAFreshSession) {
    useHeadless({});
    Event event;
    waitEvent(event, 50);
    beginNextFrame();
    useHeadless({scripted(0, Event::KeyDown, 0x41)});
    EXPECT_EQ(ticks(), 0u);
    EXPECT_EQ(takeFrame(), std::vector<int>{0x41});
}

// The display opens and takes frames without showing anything, and showMessageBox reports that no
// box was shown.
TEST(PlatformHeadless, DisplayIsVirtual) {
    useHeadless({});
    std::string error;
    EXPECT_TRUE(openDisplay(DisplayOptions(), error));
    std::vector<uint16_t> frame(kScreenWidth * kScreenHeight, 0xF800);
    presentFrame(frame.data());
    EXPECT_FALSE(showMessageBox("Message", "no box without a display"));
    closeDisplay();
}

TEST(PlatformHeadless, VoicesFollowTheClockAndTheirLength) {
    useHeadless({});
    // openAudio(20) gives voice slots 0 to 19.
    ASSERT_TRUE(openAudio(20));
    PcmFormat format;                             // 16-bit mono 22050 Hz
    // 4410 bytes of 16-bit mono are 2205 samples, which at 22050 Hz last 100 ms.
    std::vector<unsigned char> samples(2205 * 2); // 100 ms
    ASSERT_TRUE(loadVoice(3, format, samples.data(), samples.size()));
    Event event;
    EXPECT_TRUE(playVoice(3));
    EXPECT_FALSE(playVoice(3)) << "still playing";
    // The clock moves only through waits that find nothing: 99 ms in, the voice is still busy, and
    // at 100 ms it is over and may start again.
    waitEvent(event, 99);
    EXPECT_FALSE(playVoice(3)) << "1 ms left";
    waitEvent(event, 1);
    EXPECT_TRUE(playVoice(3)) << "over: starts again";
    EXPECT_FALSE(playVoice(3));
    EXPECT_FALSE(playVoice(4)) << "never loaded";
    EXPECT_FALSE(playVoice(20)) << "out of range";
    EXPECT_FALSE(playVoice(-1));
    EXPECT_FALSE(loadVoice(20, format, samples.data(), samples.size()));
    closeAudio();
    EXPECT_FALSE(playVoice(3)) << "closed";
}

// A voice 0 ms long is never found still playing, so every play starts it.
TEST(PlatformHeadless, VoiceOfNoLengthStartsEveryTime) {
    useHeadless({});
    ASSERT_TRUE(openAudio(1));
    ASSERT_TRUE(loadVoice(0, PcmFormat(), nullptr, 0));
    EXPECT_TRUE(playVoice(0));
    EXPECT_TRUE(playVoice(0));
}

struct LengthCase {
    const char* name;
    PcmFormat format;
    std::size_t size;
    bool accepted;
    uint32_t ms;
};

// The tags follow the WAVE header's values, where 1 is integer PCM and 3 is IEEE float.
PcmFormat pcm(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits) {
    PcmFormat format;
    format.formatTag = tag;
    format.channels = channels;
    format.samplesPerSec = rate;
    format.bitsPerSample = bits;
    return format;
}

// Length is whole frames (channels times bytes per sample) times 1000 over the rate, rounded up.
// For example 4412 bytes are 2206 samples, and 2206 * 1000 / 22050 is about 100.04, which gives
// 101. In the partial-frame case, 7 bytes of 16-bit stereo are 1 four-byte frame, which is 1 ms at
// 1000 Hz. 144000 bytes of 24-bit stereo are 24000 frames, which is 500 ms at 48000 Hz.
TEST(PlatformVoiceLength, FromSizeChannelsBitsAndRateRoundedUp) {
    const LengthCase cases[] = {
        {"16-bit mono exact", pcm(1, 1, 22050, 16), 44100, true, 1000},
        {"8-bit mono", pcm(1, 1, 11025, 8), 11025, true, 1000},
        {"24-bit stereo", pcm(1, 2, 48000, 24), 48000 * 6 / 2, true, 500},
        {"32-bit float stereo", pcm(3, 2, 44100, 32), 44100 * 8, true, 1000},
        {"one sample rounds up", pcm(1, 1, 22050, 16), 2, true, 1},
        {"rounds up", pcm(1, 1, 22050, 16), 2 * 2206, true, 101},
        {"partial frame not counted", pcm(1, 2, 1000, 16), 7, true, 1},
        {"empty", pcm(1, 1, 22050, 16), 0, true, 0},
        {"six channels", pcm(1, 6, 48000, 16), 48000 * 12, true, 1000},
        {"no channels", pcm(1, 0, 22050, 16), 100, false, 0},
        {"nine channels", pcm(1, 9, 22050, 16), 100, false, 0},
        {"zero rate", pcm(1, 1, 0, 16), 100, false, 0},
        {"12-bit", pcm(1, 1, 22050, 12), 100, false, 0},
        {"0-bit", pcm(1, 1, 22050, 0), 100, false, 0},
        {"16-bit float", pcm(3, 1, 22050, 16), 100, false, 0},
        {"compressed tag", pcm(2, 1, 22050, 4), 100, false, 0},
        {"extensible tag", pcm(0xFFFE, 2, 44100, 16), 100, false, 0},
    };
    for (const LengthCase& c : cases) {
        // ms starts at 12345 so an accepted call has to write it, for example the 0 of the empty
        // case.
        uint32_t ms = 12345;
        EXPECT_EQ(pcmLengthMs(c.format, c.size, ms), c.accepted) << c.name;
        if (c.accepted) {
            EXPECT_EQ(ms, c.ms) << c.name;
        }
    }
}

// One voice 100 ms long starts at UINT32_MAX - 10. At tick 50 the unsigned difference wraps to 61
// ms, so it is still playing; at 89 the difference is 100 ms and it is over.
TEST(PlatformVoiceClock, StillPlayingAcrossTheClockWrap) {
    VoiceClock clock;
    clock.reset(1);
    ASSERT_TRUE(clock.load(0, 100));
    EXPECT_TRUE(clock.play(0, UINT32_MAX - 10));
    EXPECT_FALSE(clock.play(0, 50)) << "61 ms into the sound, past the wrap";
    EXPECT_TRUE(clock.play(0, 89));
}

} // namespace
