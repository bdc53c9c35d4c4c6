// What the Windows backend's own files share about the window: its handle,
// the input side's message handling (win32_input.cpp) called from the
// window procedure (win32_window.cpp), and the display's answers to focus
// and keys. Private to runtime/platform/win32/.
#pragma once
#include <windows.h>

#include <string>

namespace platform::win32 {
// The window, or null before openDisplay and after closeDisplay.
HWND mainWindow();
// Draws the whole window again from the frame on show.
void redrawWindow();
// Alt+Enter: a borderless window over the monitor, or back.
void toggleFullscreen();
// The cursor hidden and kept inside the window's frame, or given back.
void captureMouse(bool captured);
// Input messages; true when the message was taken (its result in `result`).
bool takeInputMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
// The window has opened: focus as Windows says, no input left over, raw
// mouse input registered.
void startInput(HWND window);
void stopInput();
// UTF-8 to UTF-16 for the wide-character API.
std::wstring widen(const char* utf8);
} // namespace platform::win32
