/*
 * Maps number-pad codes onto arrow codes, and reads single key flags out of a KeyState such as the
 * global keyState.
 */
#include "keys.h"

#include "platform/platform.h"

namespace vk = platform::vk;

KeyState keyState;

int mapKeypad(int code) {
    switch (code) {
    case vk::Numpad4: return vk::Left;
    case vk::Numpad8: return vk::Up;
    case vk::Numpad6: return vk::Right;
    case vk::Numpad2: return vk::Down;
    // Every other code, the arrows included, passes through unchanged.
    default: return code;
    }
}

// The byte is read as signed, so a flag of 0xFF would come back as -1, not 255.
static int flag(const KeyState& keys, int code) { return static_cast<int8_t>(keys[code]); }

int getKeyB(const KeyState& keys) { return flag(keys, vk::B); }
int getKeySpace(const KeyState& keys) { return flag(keys, vk::Space); }
int getKeyUp(const KeyState& keys) { return flag(keys, vk::Up); }
int getKeyDown(const KeyState& keys) { return flag(keys, vk::Down); }
int getKeyLeft(const KeyState& keys) { return flag(keys, vk::Left); }
int getKeyRight(const KeyState& keys) { return flag(keys, vk::Right); }
