// The window: key flags from key messages (the number-pad keys share the
// arrows' flags), the key-down hook, the messages that end the program, mouse
// messages into the device buffer, and the headless frame end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "fatal.h"
#include "frame.h"
#include "keys.h"
#include "mouse.h"
#include "platform/platform.h"
#include "run.h"
#include "temp_dir.h"
#include "trace_reader.h"
#include "video.h"
#include "window.h"

namespace vk = platform::vk;
using platform::kButtonPressed;
using platform::MouseSlot;

namespace {

using platform::Event;

Event key(Event::Kind kind, int code) {
    Event e;
    e.kind = kind;
    e.key = code;
    return e;
}

void down(int code) { windowProc(key(Event::KeyDown, code)); }
void up(int code) { windowProc(key(Event::KeyUp, code)); }

std::vector<std::pair<int, int>> hookCalls; // {code, flag at the call}

void recordingHook(void*, int code) { hookCalls.push_back({code, keyState[code]}); }

ProgramHooks recordingHooks() {
    ProgramHooks hooks;
    hooks.keyDown = recordingHook;
    return hooks;
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::useHeadless({});
        keyState = KeyState{};
        createMainWindow("qmx_test", ProgramHooks{});
        resetMouseDevice();
        hookCalls.clear();
    }
    void TearDown() override { createMainWindow("", ProgramHooks{}); }
};

TEST_F(WindowTest, NumberPadKeysShareTheArrowFlags) {
    struct Pair {
        int pad, arrow;
        int (*getter)(const KeyState&);
    } pairs[] = {
        {vk::Numpad4, vk::Left, getKeyLeft},
        {vk::Numpad8, vk::Up, getKeyUp},
        {vk::Numpad6, vk::Right, getKeyRight},
        {vk::Numpad2, vk::Down, getKeyDown},
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(testing::Message() << "pad key " << p.pad);
        EXPECT_EQ(mapKeypad(p.pad), p.arrow);
        down(p.pad);
        EXPECT_EQ(p.getter(keyState), 1);
        EXPECT_EQ(keyState[p.pad], 0) << "the pad code itself is never set";
        down(p.arrow);
        up(p.arrow); // the arrow released while the pad key is still held
        EXPECT_EQ(p.getter(keyState), 0);
        down(p.arrow);
        up(p.pad);
        EXPECT_EQ(p.getter(keyState), 0);
    }
}

TEST_F(WindowTest, EachGetterReadsItsOwnKey) {
    struct Getter {
        int code;
        int (*get)(const KeyState&);
    } getters[] = {
        {vk::B, getKeyB},       {vk::Space, getKeySpace}, {vk::Up, getKeyUp},
        {vk::Down, getKeyDown}, {vk::Left, getKeyLeft},   {vk::Right, getKeyRight},
    };
    for (const Getter& pressed : getters) {
        SCOPED_TRACE(testing::Message() << "key " << pressed.code);
        down(pressed.code);
        for (const Getter& g : getters)
            EXPECT_EQ(g.get(keyState), g.code == pressed.code ? 1 : 0) << "getter of " << g.code;
        up(pressed.code);
        for (const Getter& g : getters) EXPECT_EQ(g.get(keyState), 0);
    }
}

TEST_F(WindowTest, RepeatedKeyDownKeepsTheFlagUntilKeyUp) {
    for (int i = 0; i < 5; ++i) {
        down(vk::Space);
        EXPECT_EQ(getKeySpace(keyState), 1);
    }
    up(vk::Space);
    EXPECT_EQ(getKeySpace(keyState), 0);
    up(vk::Space); // a second release is harmless
    EXPECT_EQ(getKeySpace(keyState), 0);
}

TEST_F(WindowTest, OtherCodesAreRecordedUnderTheirOwnValue) {
    down(0x41);
    EXPECT_EQ(keyState[0x41], 1);
    EXPECT_EQ(mapKeypad(0x41), 0x41);
    EXPECT_EQ(mapKeypad(0x60), 0x60) << "number pad 0 is no arrow";
    up(0x41);
    EXPECT_EQ(keyState[0x41], 0);
    down(0xFF);
    EXPECT_EQ(keyState[0xFF], 1);
}

TEST_F(WindowTest, UnknownCodesAreIgnored) {
    createMainWindow("qmx_test", recordingHooks());
    for (int code : {0, 256, 257, 0x1000, -1, -0x1B, 0x11B, 0x113, INT32_MIN, INT32_MAX}) {
        SCOPED_TRACE(testing::Message() << "code " << code);
        const KeyState before = keyState;
        down(code);
        up(code);
        EXPECT_EQ(std::memcmp(before.flags, keyState.flags, sizeof keyState.flags), 0);
    }
    EXPECT_TRUE(hookCalls.empty());
    Event none;
    windowProc(none);
}

TEST_F(WindowTest, KeyDownHookGetsTheMappedCodeAfterTheFlagIsSet) {
    createMainWindow("qmx_test", recordingHooks());
    down(vk::Numpad8);
    down(vk::B);
    up(vk::B); // key-up does not call it
    ASSERT_EQ(hookCalls.size(), 2u);
    EXPECT_EQ(hookCalls[0], std::make_pair(int(vk::Up), 1));
    EXPECT_EQ(hookCalls[1], std::make_pair(int(vk::B), 1));
    EXPECT_STREQ(mainWindowTitle(), "qmx_test");
}

TEST_F(WindowTest, MouseMessagesGoToTheDeviceBuffer) {
    initMouse(MouseVariant::Game);
    Event move;
    move.kind = Event::Mouse;
    move.slot = MouseSlot::X;
    move.data = -7;
    Event press = move;
    press.slot = MouseSlot::Left;
    press.data = kButtonPressed;
    windowProc(press);
    windowProc(move);
    EXPECT_EQ(mouse.moveX, 0) << "nothing before the poll";
    pollMouse();
    EXPECT_EQ(mouse.moveX, -7);
    EXPECT_EQ(mouse.leftButton, 2);
}

// Escape, Pause, close and quit end the run with exit code 1 and no message;
// the messages after them are not handled.
TEST_F(WindowTest, EndingMessagesEndTheRunWith1) {
    struct Case {
        const char* name;
        Event message;
    } cases[] = {
        {"Escape", key(Event::KeyDown, vk::Escape)},
        {"Pause", key(Event::KeyDown, vk::Pause)},
        {"close", key(Event::Close, 0)},
        {"quit", key(Event::Quit, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetRunEnd();
        testing::internal::CaptureStderr();
        windowProc(c.message);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_TRUE(runEnded());
        EXPECT_EQ(runExitCode(), 1);
    }
    resetRunEnd();
}

TEST_F(WindowTest, EscapeEndsEvenWithAHookAndNothingAfterItIsHandled) {
    createMainWindow("qmx_test", recordingHooks());
    platform::useHeadless({{0, key(Event::KeyDown, vk::Escape)}, {0, key(Event::KeyDown, vk::B)}});
    resetRunEnd();
    handleWaitingMessages();
    EXPECT_TRUE(runEnded());
    EXPECT_EQ(keyState[vk::B], 0);
    EXPECT_TRUE(hookCalls.empty());
    resetRunEnd();
}

TEST_F(WindowTest, KeyUpOfEscapeDoesNotEnd) {
    resetRunEnd();
    up(vk::Escape);
    up(vk::Pause);
    EXPECT_EQ(keyState[vk::Escape], 0);
    EXPECT_FALSE(runEnded());
}

TEST_F(WindowTest, FatalStopShowsItsTextOnStderrOnceAndEndsWith1) {
    resetRunEnd();
    testing::internal::CaptureStderr();
    fatalStop("something went wrong");
    fatalStop("and something else");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "something went wrong\n");
    EXPECT_TRUE(runEnded());
    EXPECT_EQ(runExitCode(), 1);
    resetRunEnd();
}

// A whole headless run of four frames driven by the backend through the
// frame loop: the virtual clock moves 50 ms per frame, scripted events
// arrive before their frame, a slow frame is not caught up, and the run ends
// with exit code 0 after its last frame, having written one trace line per
// frame.
struct FrameCheck {
    std::vector<uint32_t> starts;
    std::vector<int> moveX, keyB;
};

void checkedFrame(void* state, uint32_t frameStart) {
    FrameCheck& check = *static_cast<FrameCheck*>(state);
    pollMouse();
    check.starts.push_back(frameStart);
    check.moveX.push_back(mouse.moveX);
    check.keyB.push_back(getKeyB(keyState));
}

TEST(WindowFrameTest, HeadlessFramesEndAfterTheLastOne) {
    const TempDir folder("qmx_window_frames_");
    const std::string dir = folder.path();
    {
        std::ofstream script(dir + "/input.txt");
        script << "0 movex 5\n1 keydown B\n2 keyup B\n";
    }
    RunOptions o;
    o.headless = true;
    o.frames = 4;
    o.script = dir + "/input.txt";
    o.trace = dir + "/trace.jsonl";
    o.dataDir = dir;
    ASSERT_TRUE(startRun(o, "test_window"));
    createMainWindow("qmx_test", ProgramHooks{});
    initVideo(DisplayOptions{});
    resetMouseDevice();
    initMouse(MouseVariant::Game);
    FrameCheck check;
    platform::drive(frameLoop(checkedFrame, &check));
    EXPECT_TRUE(runEnded());
    EXPECT_EQ(runExitCode(), 0);
    EXPECT_EQ(check.starts, (std::vector<uint32_t>{0, 50, 100, 150}));
    EXPECT_EQ(check.moveX[0], 5);                          // frame 0's events before frame 0
    EXPECT_EQ(check.keyB, (std::vector<int>{0, 1, 0, 0})); // frame 1's key before frame 1
    std::string errors;
    const std::vector<Json> lines = readTrace(dir + "/trace.jsonl", &errors);
    EXPECT_EQ(errors, "");
    ASSERT_EQ(lines.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(traceInt(lines[i], "frame"), i);
    EXPECT_EQ(traceInt(lines[0], "/mouse/moveX"_json_pointer), 5);
}

// A frame that took longer than 50 ms is not caught up: the next one starts
// at once.
TEST(WindowFrameTest, ASlowFrameIsNotCaughtUp) {
    platform::useHeadless({});
    resetRunEnd();
    const uint32_t start = platform::ticks();
    platform::Event event;
    platform::waitEvent(event, 80); // the frame's own work took 80 ms
    waitForFrameEnd(start);
    EXPECT_EQ(platform::ticks(), start + 80);
}

} // namespace
