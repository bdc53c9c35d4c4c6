// Windows key messages to the programs' key codes (see key_translate.h).
#include "platform/win32/key_translate.h"

#include "platform/platform.h"

namespace platform::win32 {
namespace {

// Windows virtual keys that are not the programs' own codes.
constexpr int kLeftShift = 0xA0, kRightShift = 0xA1, kLeftControl = 0xA2, kRightControl = 0xA3;
constexpr int kLeftAlt = 0xA4, kRightAlt = 0xA5;

// Set-1 scan codes of the number pad's digits and point, without the
// extended flag that the grey keys of the same codes carry.
struct PadKey {
    int scanCode;
    int key;
};
constexpr PadKey kNumberPad[] = {
    {0x52, vk::Numpad0},     {0x4F, vk::Numpad0 + 1}, {0x50, vk::Numpad0 + 2}, {0x51, vk::Numpad0 + 3},
    {0x4B, vk::Numpad0 + 4}, {0x4C, vk::Numpad0 + 5}, {0x4D, vk::Numpad0 + 6}, {0x47, vk::Numpad0 + 7},
    {0x48, vk::Numpad0 + 8}, {0x49, vk::Numpad0 + 9}, {0x53, vk::Decimal},
};

// Keys passed on with the same code.
constexpr int kSameCode[] = {
    vk::Backspace, vk::Tab,    vk::Return,   vk::Shift,    vk::Control, vk::Alt,      vk::Pause,  vk::Escape,
    vk::Space,     vk::PageUp, vk::PageDown, vk::End,      vk::Home,    vk::Left,     vk::Up,     vk::Right,
    vk::Down,      vk::Insert, vk::Delete,   vk::Multiply, vk::Add,     vk::Subtract, vk::Divide,
};

} // namespace

int programKey(int windowsKey, int scanCode, bool extended) {
    if (!extended) {
        for (const PadKey& pad : kNumberPad)
            if (pad.scanCode == scanCode) return pad.key;
    }
    if (windowsKey >= vk::Numpad0 && windowsKey <= vk::Numpad0 + 9) return windowsKey;
    if (windowsKey == vk::Decimal) return windowsKey;
    if (windowsKey >= vk::A && windowsKey <= vk::A + 25) return windowsKey;
    if (windowsKey >= vk::Digit0 && windowsKey <= vk::Digit0 + 9) return windowsKey;
    if (windowsKey >= vk::F1 && windowsKey <= vk::F12) return windowsKey;
    if (windowsKey == kLeftShift || windowsKey == kRightShift) return vk::Shift;
    if (windowsKey == kLeftControl || windowsKey == kRightControl) return vk::Control;
    if (windowsKey == kLeftAlt || windowsKey == kRightAlt) return vk::Alt;
    for (int key : kSameCode)
        if (key == windowsKey) return key;
    return 0;
}

} // namespace platform::win32
