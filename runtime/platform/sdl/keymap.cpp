// Keyboard keys to Windows virtual-key codes (see keymap.h).
#include "platform/sdl/keymap.h"

#include "platform/platform.h"

namespace platform {
namespace {

// One key whose virtual-key code depends only on its scancode.
struct KeyPair {
    int scancode;
    int virtualKey;
};

// Keys whose code does not depend on the layout.
constexpr KeyPair kByPosition[] = {
    {scancode::Return, vk::Return},
    {scancode::Escape, vk::Escape},
    {scancode::Backspace, vk::Backspace},
    {scancode::Tab, vk::Tab},
    {scancode::Space, vk::Space},
    {scancode::Pause, vk::Pause},
    {scancode::Insert, vk::Insert},
    {scancode::Home, vk::Home},
    {scancode::PageUp, vk::PageUp},
    {scancode::Delete, vk::Delete},
    {scancode::End, vk::End},
    {scancode::PageDown, vk::PageDown},
    {scancode::Right, vk::Right},
    {scancode::Left, vk::Left},
    {scancode::Down, vk::Down},
    {scancode::Up, vk::Up},
    {scancode::KpDivide, vk::Divide},
    {scancode::KpMultiply, vk::Multiply},
    {scancode::KpMinus, vk::Subtract},
    {scancode::KpPlus, vk::Add},
    {scancode::KpEnter, vk::Return},
    {scancode::KpPeriod, vk::Decimal},
    {scancode::LeftCtrl, vk::Control},
    {scancode::RightCtrl, vk::Control},
    {scancode::LeftShift, vk::Shift},
    {scancode::RightShift, vk::Shift},
    {scancode::LeftAlt, vk::Alt},
    {scancode::RightAlt, vk::Alt},
};

// Kp1 to Kp9 are the consecutive scancodes 89 to 97, but Kp0 follows them at 98, so it is handled
// alone; Kp5 (93) gives 0x60 + 1 + 4 = 0x65.
int numberPadKey(int code) {
    if (code == scancode::Kp0) return vk::Numpad0;
    if (code >= scancode::Kp1 && code <= scancode::Kp9) return vk::Numpad0 + 1 + (code - scancode::Kp1);
    return 0;
}

// Digit1 to Digit9 are scancodes 30 to 38 and Digit0 comes after them at 39; Digit3 (32) gives
// 0x30 + 1 + 2 = 0x33.
int digitKey(int code) {
    if (code == scancode::Digit0) return vk::Digit0;
    if (code >= scancode::Digit1 && code < scancode::Digit0)
        return vk::Digit0 + 1 + (code - scancode::Digit1);
    return 0;
}

// The layout's letter wins over the position, so on a layout that puts 'a' where QWERTY has Q,
// that key gives vk::A.
int letterKey(int scancode, int keycode) {
    if (keycode >= 'a' && keycode <= 'z') return vk::A + (keycode - 'a');
    // A layout without Latin letters: fall back to the key's position.
    if (scancode >= scancode::A && scancode <= scancode::Z) return vk::A + (scancode - scancode::A);
    return 0;
}

} // namespace

// Number pad, digits, F-keys and the fixed table are all matched by position, and letters come
// last because only they read the keycode. F1 to F12 are scancodes 58 to 69, so F5 (62) gives 0x70
// + 4 = 0x74. Anything unmatched returns 0.
int virtualKey(int scancode, int keycode) {
    if (int key = numberPadKey(scancode)) return key;
    if (int key = digitKey(scancode)) return key;
    if (scancode >= scancode::F1 && scancode <= scancode::F12) return vk::F1 + (scancode - scancode::F1);
    // Both Enter keys map to vk::Return, and each side's Ctrl, Shift and Alt map to one shared
    // code.
    for (const KeyPair& pair : kByPosition) {
        if (pair.scancode == scancode) return pair.virtualKey;
    }
    return letterKey(scancode, keycode);
}

} // namespace platform
