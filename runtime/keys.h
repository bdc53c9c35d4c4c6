// The key flags: one byte per Windows virtual-key code, 1 while the key is
// down. Only the window's message handling sets and clears them (between
// frames); the frame steps read them through the getters, and the editor's
// menu clears the flag of an arrow it has acted on.
#pragma once
#include <cstdint>

struct KeyState {
    uint8_t flags[256] = {};

    uint8_t& operator[](int code) { return flags[code & 0xFF]; }
    uint8_t operator[](int code) const { return flags[code & 0xFF]; }
};

// The program's key flags, all 0 at start.
extern KeyState keyState;

// The number-pad keys 2, 4, 6, 8 stand for the arrows.
int mapKeypad(int code);

// The flag of one key, the byte widened with its sign (in practice 0 or 1).
// The arrow getters answer for the number pad too.
int getKeyB(const KeyState& keys);
int getKeySpace(const KeyState& keys);
int getKeyUp(const KeyState& keys);
int getKeyDown(const KeyState& keys);
int getKeyLeft(const KeyState& keys);
int getKeyRight(const KeyState& keys);
