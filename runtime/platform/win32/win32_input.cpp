// Windows input turned into the programs' device events: the mouse's motion
// from raw input (the device's own counts, no pointer acceleration, not
// bounded by the screen), its buttons and wheel, keys as virtual-key codes,
// the close request and quit; the keys the desktop keeps (Alt+Enter, F12,
// Alt and whatever is pressed with it); the focus, which pauses the program
// and gives the cursor back while it is away; a script replayed in the
// window; the millisecond clock, with the system timer at 1 ms so that a
// wait ends on time without spinning.
#include <windows.h>
// After windows.h, which it needs.
#include <mmsystem.h>

#include <bitset>
#include <cstdint>

#include "platform/common/event_queue.h"
#include "platform/common/mouse_speed.h"
#include "platform/common/script_feed.h"
#include "platform/win32/key_translate.h"
#include "platform/win32/win32.h"
#include "platform/win32/win32_shared.h"

namespace platform::win32 {

namespace {
EventQueue gQueue;

struct InputState {
    HWND window = nullptr;
    bool focused = true;
    bool minimised = false;
    bool replaying = false;
    bool rawMouse = false;
    bool timerPeriodSet = false;
    // The last absolute position of a device that reports those (remote
    // desktops, tablets), to turn it into motion.
    bool haveAbsolute = false;
    LONG absoluteX = 0, absoluteY = 0;
    ScriptFeed script;
    // Keys whose press the desktop kept, so their release is kept too.
    std::bitset<256> keptKeys;
};
InputState gInput;
// The player's mouse speed, one per axis.
MouseSpeed gSpeedX, gSpeedY;

// The player's mouse and keys reach the program only while the window has
// the focus, and not at all during a replay.
bool playerInput() { return gInput.window && gInput.focused && !gInput.minimised && !gInput.replaying; }

void takeRawInput(LPARAM lParam) {
    RAWINPUT raw;
    UINT size = sizeof raw;
    if (GetRawInputData(reinterpret_cast<HRAWINPUT>(lParam), RID_INPUT, &raw, &size,
                        sizeof(RAWINPUTHEADER)) == UINT(-1) ||
        raw.header.dwType != RIM_TYPEMOUSE)
        return;
    const RAWMOUSE& m = raw.data.mouse;
    LONG dx = m.lLastX, dy = m.lLastY;
    if (m.usFlags & MOUSE_MOVE_ABSOLUTE) {
        dx = gInput.haveAbsolute ? m.lLastX - gInput.absoluteX : 0;
        dy = gInput.haveAbsolute ? m.lLastY - gInput.absoluteY : 0;
        gInput.haveAbsolute = true;
        gInput.absoluteX = m.lLastX;
        gInput.absoluteY = m.lLastY;
    }
    if (playerInput() && (dx != 0 || dy != 0)) gQueue.pushMotion(gSpeedX.scale(dx), gSpeedY.scale(dy));
}

void takeButton(MouseSlot slot, bool down) {
    if (playerInput()) gQueue.push(mouseEvent(slot, down ? kButtonPressed : 0));
}

void takeWheel(WPARAM wParam) {
    const int32_t delta = GET_WHEEL_DELTA_WPARAM(wParam);
    if (playerInput() && delta != 0) gQueue.push(mouseEvent(MouseSlot::Wheel, delta));
}

bool isAltKey(WPARAM key) { return key == VK_MENU || key == VK_LMENU || key == VK_RMENU; }

// The keys the desktop keeps: Alt+Enter switches full screen, F12 takes a
// screenshot; Alt and whatever is pressed with it are system keys, which
// the programs never get. True when the key is kept.
bool keepForDesktop(WPARAM key, LPARAM lParam, bool down) {
    const size_t code = key & 0xFF;
    if (!down) {
        const bool kept = gInput.keptKeys[code] || isAltKey(key);
        gInput.keptKeys[code] = false;
        return kept;
    }
    const bool repeat = (lParam & (1L << 30)) != 0;
    const bool altDown = (lParam & (1L << 29)) != 0;
    if (key == VK_F12) {
        if (!repeat) gQueue.push(simpleEvent(Event::Screenshot));
    } else if (key == VK_RETURN && altDown) {
        if (!repeat) toggleFullscreen();
    } else if (!altDown && !isAltKey(key)) {
        return false;
    }
    gInput.keptKeys[code] = true;
    return true;
}

// During a replay only the keys that end the program still count.
bool endsTheProgram(int code) { return code == vk::Escape || code == vk::Pause; }

void takeKey(WPARAM key, LPARAM lParam, bool down) {
    if (!gInput.focused || keepForDesktop(key, lParam, down)) return;
    const int code = programKey(int(key), int((lParam >> 16) & 0xFF), (lParam & (1L << 24)) != 0);
    if (code == 0) return;
    if (gInput.replaying && !(down && endsTheProgram(code))) return;
    Event event = simpleEvent(down ? Event::KeyDown : Event::KeyUp);
    event.key = code;
    gQueue.push(event);
}

void setFocus(bool focused, bool minimised) {
    const bool wasAway = !gInput.focused || gInput.minimised;
    gInput.focused = focused;
    gInput.minimised = minimised;
    const bool away = !focused || minimised;
    if (away == wasAway) return;
    if (away) {
        // Their releases will go to another window.
        gQueue.releaseAllHeld();
        captureMouse(false);
    } else {
        captureMouse(!gInput.replaying);
        // Motion of an absolute device starts over from where it is now.
        gInput.haveAbsolute = false;
    }
    redrawWindow();
}

void pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            gQueue.push(simpleEvent(Event::Quit));
            continue;
        }
        DispatchMessageW(&message);
    }
}

uint32_t gClockStart = 0;
bool gClockStarted = false;
} // namespace

bool takeInputMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (window != gInput.window) return false;
    result = 0;
    switch (message) {
    case WM_INPUT:
        takeRawInput(lParam);
        result = DefWindowProcW(window, message, wParam, lParam);
        return true;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP: takeButton(MouseSlot::Left, message == WM_LBUTTONDOWN); return true;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP: takeButton(MouseSlot::Right, message == WM_RBUTTONDOWN); return true;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP: takeButton(MouseSlot::Middle, message == WM_MBUTTONDOWN); return true;
    case WM_XBUTTONDOWN:
    case WM_XBUTTONUP:
        if (GET_XBUTTON_WPARAM(wParam) == XBUTTON1) takeButton(MouseSlot::Button4, message == WM_XBUTTONDOWN);
        result = TRUE;
        return true;
    case WM_MOUSEWHEEL: takeWheel(wParam); return true;
    case WM_KEYDOWN:
    case WM_KEYUP: takeKey(wParam, lParam, message == WM_KEYDOWN); return true;
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
        // Alt+F4 stays the system's (a close request); no other system key
        // reaches the menu loop, which would hold the frames.
        if (message == WM_SYSKEYDOWN && wParam == VK_F4) return false;
        takeKey(wParam, lParam, message == WM_SYSKEYDOWN);
        return true;
    case WM_SYSCHAR:
    case WM_CHAR: return true;
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == SC_KEYMENU) return true;
        return false;
    case WM_SETFOCUS: setFocus(true, gInput.minimised); return false;
    case WM_KILLFOCUS: setFocus(false, gInput.minimised); return false;
    case WM_SIZE:
        if (wParam == SIZE_MINIMIZED)
            setFocus(gInput.focused, true);
        else if (wParam == SIZE_RESTORED || wParam == SIZE_MAXIMIZED)
            setFocus(gInput.focused, false);
        // The cursor's cage follows the window.
        if (gInput.focused && !gInput.minimised && !gInput.replaying) captureMouse(true);
        return false;
    case WM_MOVE:
        if (gInput.focused && !gInput.minimised && !gInput.replaying) captureMouse(true);
        return false;
    case WM_CLOSE: gQueue.push(simpleEvent(Event::Close)); return true;
    default: return false;
    }
}

void startInput(HWND window) {
    gQueue.clear();
    gInput.keptKeys.reset();
    gInput.window = window;
    gInput.minimised = false;
    gInput.haveAbsolute = false;
    // A window without a window manager may never be told that it has the
    // focus: it counts as focused until told it lost it.
    gInput.focused = true;
    RAWINPUTDEVICE device{};
    device.usUsagePage = 0x01; // generic desktop
    device.usUsage = 0x02;     // mouse
    device.dwFlags = 0;        // the usual messages still come (the title bar, the box)
    device.hwndTarget = window;
    gInput.rawMouse = RegisterRawInputDevices(&device, 1, sizeof device) != FALSE;
    if (!gInput.timerPeriodSet) gInput.timerPeriodSet = timeBeginPeriod(1) == TIMERR_NOERROR;
    captureMouse(!gInput.replaying);
}

void stopInput() {
    if (gInput.rawMouse) {
        RAWINPUTDEVICE device{};
        device.usUsagePage = 0x01;
        device.usUsage = 0x02;
        device.dwFlags = RIDEV_REMOVE;
        RegisterRawInputDevices(&device, 1, sizeof device);
        gInput.rawMouse = false;
    }
    if (gInput.timerPeriodSet) timeEndPeriod(1);
    gInput.timerPeriodSet = false;
    gInput.window = nullptr;
    gQueue.clear();
}

void start(std::vector<ScriptedEvent> script, bool fromScript) {
    gInput.replaying = fromScript;
    gInput.script.start(std::move(script));
}

bool paused() { return !gInput.focused || gInput.minimised; }

void setMouseSpeed(float factor) {
    gSpeedX.setFactor(factor);
    gSpeedY.setFactor(factor);
}

void frameSeen() { gQueue.frameSeen(); }

void beginNextFrame() { gInput.script.nextFrame(); }

bool waitEvent(Event& event, uint32_t timeoutMs) {
    if (!gInput.window) {
        // No window, nothing can come: just let the time pass.
        gQueue.clear();
        Sleep(timeoutMs);
        return false;
    }
    // A replay's events of this frame come first.
    if (gInput.replaying && gInput.script.next(event)) return true;
    const uint32_t start = ticks();
    for (;;) {
        pump();
        // A run of motion waits for more motion until the wait is over.
        if (gQueue.ready()) return gQueue.pop(event);
        const uint32_t waited = ticks() - start;
        if (waited >= timeoutMs) return gQueue.pop(event);
        MsgWaitForMultipleObjectsEx(0, nullptr, timeoutMs - waited, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
}

uint32_t ticks() {
    const uint32_t now = timeGetTime();
    if (!gClockStarted) {
        gClockStart = now;
        gClockStarted = true;
    }
    return now - gClockStart;
}

} // namespace platform::win32
