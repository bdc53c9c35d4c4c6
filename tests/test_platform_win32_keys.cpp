// Windows key messages to the virtual-key codes the programs read: the
// table of the Windows backend, tested on every machine.
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "platform/win32/key_translate.h"

namespace {
using platform::win32::programKey;
namespace vk = platform::vk;

struct KeyCase {
    const char* name;
    int windowsKey;
    int scanCode;
    bool extended;
    int expected;
};

TEST(PlatformWin32Keys, MapsKeyMessagesToTheProgramsCodes) {
    const KeyCase cases[] = {
        {"escape", 0x1B, 0x01, false, vk::Escape},
        {"pause", 0x13, 0x45, false, vk::Pause},
        {"space", 0x20, 0x39, false, vk::Space},
        {"return", 0x0D, 0x1C, false, vk::Return},
        {"pad enter is return", 0x0D, 0x1C, true, vk::Return},
        // Letters follow the layout: the message's code is kept.
        {"letter a", 'A', 0x10, false, vk::A},
        {"letter z", 'Z', 0x2C, false, vk::A + 25},
        {"digit 0", '0', 0x0B, false, vk::Digit0},
        {"digit 9", '9', 0x0A, false, vk::Digit0 + 9},
        {"f1", 0x70, 0x3B, false, vk::F1},
        {"f12", 0x7B, 0x58, false, vk::F12},
        // Left and right modifiers become the one code the programs read.
        {"left shift", 0xA0, 0x2A, false, vk::Shift},
        {"right control", 0xA3, 0x1D, true, vk::Control},
        {"shift", 0x10, 0x2A, false, vk::Shift},
        {"alt", 0x12, 0x38, false, vk::Alt},
        // Grey keys carry the extended flag and keep their code.
        {"grey left", 0x25, 0x4B, true, vk::Left},
        {"grey home", 0x24, 0x47, true, vk::Home},
        {"grey delete", 0x2E, 0x53, true, vk::Delete},
        {"grey page down", 0x22, 0x51, true, vk::PageDown},
        {"pad divide", 0x6F, 0x35, true, vk::Divide},
        {"pad multiply", 0x6A, 0x37, false, vk::Multiply},
        {"pad minus", 0x6D, 0x4A, false, vk::Subtract},
        {"pad plus", 0x6B, 0x4E, false, vk::Add},
        // The number pad by its place, num lock on or off.
        {"pad 4, num lock on", 0x64, 0x4B, false, vk::Numpad4},
        {"pad 4, num lock off", 0x25, 0x4B, false, vk::Numpad4},
        {"pad 8, num lock off", 0x26, 0x48, false, vk::Numpad8},
        {"pad 0, num lock off", 0x2D, 0x52, false, vk::Numpad0},
        {"pad point, num lock off", 0x2E, 0x53, false, vk::Decimal},
        {"pad 7, num lock off", 0x24, 0x47, false, vk::Numpad0 + 7},
        // Keys the programs have no use for.
        {"windows key", 0x5B, 0x5B, true, 0},
        {"caps lock", 0x14, 0x3A, false, 0},
        {"f13", 0x7C, 0x64, false, 0},
        {"oem comma", 0xBC, 0x33, false, 0},
    };
    for (const KeyCase& c : cases)
        EXPECT_EQ(programKey(c.windowsKey, c.scanCode, c.extended), c.expected) << c.name;
}

} // namespace
