// Windows keyboard messages to the virtual-key codes the programs read: the
// message's own code for letters (they follow the layout), digits, function
// keys and the keys both programs know; the number pad by its position
// (scan code), whatever the num lock says. Free of <windows.h> so that the
// table is tested on every machine; win32_input.cpp calls it per key message.
#pragma once

namespace platform::win32 {

// The programs' code for a key message with virtual key `windowsKey`
// (wParam), hardware scan code `scanCode` (bits 16-23 of lParam) and the
// extended-key flag (bit 24); 0 for a key the programs have no use for.
int programKey(int windowsKey, int scanCode, bool extended);

} // namespace platform::win32
