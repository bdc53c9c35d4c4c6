// The window on Windows: per-monitor DPI aware (the picture is scaled in
// the monitor's own pixels, never blurred by the system), resizable, the
// 640x480 RGB565 frame letterboxed at 4:3 by nearest neighbour (whole
// multiples on request) into a 32-bit DIB of the window's size and copied to
// the window with GDI, only the boxes that changed; Alt+Enter switches to a
// borderless window over the monitor and back. The window procedure hands
// input messages to win32_input.cpp.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "model/screen.h"
#include "platform/common/frame_change.h"
#include "platform/common/frame_log.h"
#include "platform/common/frame_scaler.h"
#include "platform/common/screen_fit.h"
#include "platform/win32/win32.h"
#include "platform/win32/win32_shared.h"

namespace platform::win32 {

namespace {
constexpr wchar_t kWindowClass[] = L"qmx-window";
constexpr size_t kFramePixels = size_t(kScreenWidth) * kScreenHeight;

struct Canvas {
    HDC memory = nullptr;     // holds the DIB for BitBlt
    HBITMAP bitmap = nullptr; // top-down, 32 bits a pixel, the client's size
    HGDIOBJ previous = nullptr;
    void* pixels = nullptr;
    int width = 0, height = 0;
};

struct WindowState {
    HWND window = nullptr;
    bool classRegistered = false;
    bool integerScale = false;
    bool fullscreen = false;
    // The client's size the last time the window was a window (for the
    // settings): what it was opened with, then each resize.
    int windowedWidth = 0, windowedHeight = 0;
    WINDOWPLACEMENT windowedPlace{};
    LONG_PTR windowedStyle = 0;
    Canvas canvas;
    FrameScaler scaler;
    ColourTable colours;
    // A copy of the frame on show (black from the window's start).
    std::vector<uint16_t> shown;
    FrameLog log;
};
WindowState gDisplay;

// Per-monitor DPI awareness, asked for at run time: older systems lack the
// call and get the system-wide awareness instead.
void becomeDpiAware() {
    static bool done = false;
    if (done) return;
    done = true;
    using SetContext = BOOL(WINAPI*)(HANDLE);
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    auto setContext = user32 ? reinterpret_cast<SetContext>(reinterpret_cast<void*>(
                                   GetProcAddress(user32, "SetProcessDpiAwarenessContext")))
                             : nullptr;
    // DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2, then _PER_MONITOR_AWARE.
    if (setContext && (setContext(reinterpret_cast<HANDLE>(-4)) || setContext(reinterpret_cast<HANDLE>(-3))))
        return;
    SetProcessDPIAware();
}

void freeCanvas(Canvas& canvas) {
    if (canvas.memory) {
        SelectObject(canvas.memory, canvas.previous);
        DeleteDC(canvas.memory);
    }
    if (canvas.bitmap) DeleteObject(canvas.bitmap);
    canvas = Canvas();
}

// The whole client in the DIB: bars black, the frame scaled into its place.
void drawAll() {
    Canvas& c = gDisplay.canvas;
    if (!c.pixels) return;
    FitRect bars[4];
    const int count = barRects(c.width, c.height, gDisplay.scaler.place, bars);
    for (int i = 0; i < count; ++i)
        for (int y = bars[i].y; y < bars[i].y + bars[i].height; ++y)
            std::memset(static_cast<uint8_t*>(c.pixels) + (int64_t(y) * c.width + bars[i].x) * 4, 0,
                        size_t(bars[i].width) * 4);
    const FitRect& place = gDisplay.scaler.place;
    if (place.width <= 0 || place.height <= 0) return;
    // The scaler puts the frame at its place in the whole output.
    const FitRect whole{0, 0, kScreenWidth, kScreenHeight};
    scaleBox(gDisplay.scaler, gDisplay.colours, gDisplay.shown.data(), whole, c.pixels, c.width * 4);
}

// A DIB of the client's size; the frame placed anew.
void fitCanvas() {
    RECT client{};
    GetClientRect(gDisplay.window, &client);
    const int width = client.right > 0 ? client.right : 1, height = client.bottom > 0 ? client.bottom : 1;
    Canvas& c = gDisplay.canvas;
    if (c.pixels && c.width == width && c.height == height) return;
    freeCanvas(c);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    HDC screen = GetDC(gDisplay.window);
    c.memory = CreateCompatibleDC(screen);
    c.bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &c.pixels, nullptr, 0);
    ReleaseDC(gDisplay.window, screen);
    if (!c.memory || !c.bitmap) {
        freeCanvas(c);
        return;
    }
    c.previous = SelectObject(c.memory, c.bitmap);
    c.width = width;
    c.height = height;
    fitScaler(gDisplay.scaler, frameRect(width, height, gDisplay.integerScale));
    drawAll();
}

void copyToWindow(HDC target, int x, int y, int width, int height) {
    if (gDisplay.canvas.memory) BitBlt(target, x, y, width, height, gDisplay.canvas.memory, x, y, SRCCOPY);
}

RECT monitorArea(HWND window, bool workArea) {
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    HMONITOR monitor = window ? MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY)
                              : MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY);
    RECT area{0, 0, kScreenWidth, kScreenHeight};
    if (GetMonitorInfoW(monitor, &info)) area = workArea ? info.rcWork : info.rcMonitor;
    return area;
}

constexpr DWORD kWindowedStyle = WS_OVERLAPPEDWINDOW;

// The window's outer rectangle: the client the size the player left it at
// (`width` x `height`, 0: none) or else a whole multiple of the frame, within
// the monitor's work area (its borders and title bar counted), centred there.
RECT windowedRect(HWND window, const DisplayOptions& options) {
    const RECT area = monitorArea(window, true);
    RECT frame{0, 0, 0, 0};
    AdjustWindowRectEx(&frame, kWindowedStyle, FALSE, 0);
    const int frameWidth = frame.right - frame.left, frameHeight = frame.bottom - frame.top;
    const int roomWidth = area.right - area.left - frameWidth,
              roomHeight = area.bottom - area.top - frameHeight;
    FitRect size = windowSize(roomWidth, roomHeight, options.scale);
    if (options.width > 0 && options.height > 0) {
        size.width = std::max(kScreenWidth / 4, std::min(options.width, roomWidth));
        size.height = std::max(kScreenHeight / 4, std::min(options.height, roomHeight));
    }
    RECT r;
    r.left = area.left + (roomWidth - size.width) / 2;
    r.top = area.top + (roomHeight - size.height) / 2;
    r.right = r.left + size.width + frameWidth;
    r.bottom = r.top + size.height + frameHeight;
    return r;
}

// Keeps the client's size while the window is a window and not minimised.
void noteWindowedSize() {
    HWND window = gDisplay.window;
    if (!window || gDisplay.fullscreen || IsIconic(window)) return;
    RECT client{};
    GetClientRect(window, &client);
    if (client.right <= 0 || client.bottom <= 0) return;
    gDisplay.windowedWidth = client.right;
    gDisplay.windowedHeight = client.bottom;
}

void setFullscreen(bool on) {
    HWND window = gDisplay.window;
    if (!window || on == gDisplay.fullscreen) return;
    noteWindowedSize();
    // Set first: the resizes below are the switch's, not the player's.
    gDisplay.fullscreen = on;
    if (on) {
        gDisplay.windowedPlace.length = sizeof(WINDOWPLACEMENT);
        GetWindowPlacement(window, &gDisplay.windowedPlace);
        gDisplay.windowedStyle = GetWindowLongPtrW(window, GWL_STYLE);
        const RECT m = monitorArea(window, false);
        SetWindowLongPtrW(window, GWL_STYLE, WS_POPUP | WS_VISIBLE);
        SetWindowPos(window, HWND_TOP, m.left, m.top, m.right - m.left, m.bottom - m.top,
                     SWP_FRAMECHANGED | SWP_NOOWNERZORDER);
    } else {
        SetWindowLongPtrW(window, GWL_STYLE, gDisplay.windowedStyle);
        SetWindowPlacement(window, &gDisplay.windowedPlace);
        SetWindowPos(window, nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOOWNERZORDER | SWP_FRAMECHANGED);
    }
    fitCanvas();
    InvalidateRect(window, nullptr, FALSE);
}

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (takeInputMessage(window, message, wParam, lParam, result)) return result;
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC target = BeginPaint(window, &paint);
        copyToWindow(target, paint.rcPaint.left, paint.rcPaint.top, paint.rcPaint.right - paint.rcPaint.left,
                     paint.rcPaint.bottom - paint.rcPaint.top);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_ERASEBKGND: return 1; // the DIB covers the whole client
    case WM_SIZE:
        if (gDisplay.window) {
            if (wParam != SIZE_MINIMIZED) noteWindowedSize();
            fitCanvas();
            InvalidateRect(window, nullptr, FALSE);
        }
        return 0;
    case WM_GETMINMAXINFO: {
        auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
        RECT frame{0, 0, kScreenWidth / 4, kScreenHeight / 4};
        AdjustWindowRectEx(&frame, kWindowedStyle, FALSE, 0);
        limits->ptMinTrackSize.x = frame.right - frame.left;
        limits->ptMinTrackSize.y = frame.bottom - frame.top;
        return 0;
    }
    case 0x02E0: { // WM_DPICHANGED: the window moved to a monitor of another scale
        if (!gDisplay.fullscreen) {
            const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
            SetWindowPos(window, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                         suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        }
        return 0;
    }
    default: return DefWindowProcW(window, message, wParam, lParam);
    }
}

bool registerClass() {
    if (gDisplay.classRegistered) return true;
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = windowProcedure;
    wc.hInstance = GetModuleHandleW(nullptr);
    // The program's icon, where its resources have one (id 1).
    wc.hIcon = LoadIconW(wc.hInstance, MAKEINTRESOURCEW(1));
    if (!wc.hIcon) wc.hIcon = LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_APPLICATION));
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    wc.lpszClassName = kWindowClass;
    gDisplay.classRegistered = RegisterClassExW(&wc) != 0;
    return gDisplay.classRegistered;
}

// QMX_FRAME_LOG: the frames' times, for the real-time measurement.
void startFrameLog() {
    const char* path = std::getenv("QMX_FRAME_LOG");
    if (!path || !*path) return;
    if (!gDisplay.log.open(path, "gdi")) std::fprintf(stderr, "QMX_FRAME_LOG: cannot write %s\n", path);
}

std::string lastErrorText(const char* what) {
    char text[160];
    std::snprintf(text, sizeof text, "%s (Windows error %lu)", what,
                  static_cast<unsigned long>(GetLastError()));
    return text;
}
} // namespace

HWND mainWindow() { return gDisplay.window; }

std::wstring widen(const char* utf8) {
    if (!utf8 || !*utf8) return std::wstring();
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
    if (length <= 0) return std::wstring();
    std::wstring wide(size_t(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8, -1, &wide[0], length);
    wide.resize(size_t(length) - 1);
    return wide;
}

bool openDisplay(const DisplayOptions& options, std::string& error) {
    closeDisplay();
    becomeDpiAware();
    if (!registerClass()) {
        error = lastErrorText("cannot open a window: the window class was refused");
        return false;
    }
    gDisplay.integerScale = options.integerScale;
    gDisplay.shown.assign(kFramePixels, 0);
    PixelLayout layout; // BI_RGB: blue in the low byte
    buildColourTable(gDisplay.colours, layout);
    const RECT r = windowedRect(nullptr, options);
    const std::wstring title = widen(options.title.c_str());
    gDisplay.window =
        CreateWindowExW(0, kWindowClass, title.c_str(), kWindowedStyle, r.left, r.top, r.right - r.left,
                        r.bottom - r.top, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!gDisplay.window) {
        error = lastErrorText("cannot open a window");
        closeDisplay();
        return false;
    }
    fitCanvas();
    noteWindowedSize();
    ShowWindow(gDisplay.window, SW_SHOW);
    SetForegroundWindow(gDisplay.window);
    if (!options.windowed) setFullscreen(true);
    UpdateWindow(gDisplay.window);
    startFrameLog();
    startInput(gDisplay.window);
    return true;
}

void presentFrame(const uint16_t* pixels) {
    if (!gDisplay.window) return;
    const int64_t before = gDisplay.log.active() ? FrameLog::nowNs() : 0;
    FitRect boxes[kChangeBands];
    const int count = changedBoxes(gDisplay.shown.data(), pixels, boxes);
    Canvas& c = gDisplay.canvas;
    if (count > 0) copyBoxes(gDisplay.shown.data(), pixels, boxes, count);
    if (count > 0 && c.pixels && gDisplay.scaler.place.width > 0) {
        const FitRect& place = gDisplay.scaler.place;
        HDC target = GetDC(gDisplay.window);
        for (int i = 0; i < count; ++i) {
            const FitRect drawn =
                scaleBox(gDisplay.scaler, gDisplay.colours, pixels, boxes[i], c.pixels, c.width * 4);
            copyToWindow(target, place.x + drawn.x, place.y + drawn.y, drawn.width, drawn.height);
        }
        ReleaseDC(gDisplay.window, target);
    }
    if (gDisplay.log.active()) gDisplay.log.frame(before, FrameLog::nowNs(), count > 0);
}

void setTitle(const char* utf8) {
    if (gDisplay.window) SetWindowTextW(gDisplay.window, widen(utf8).c_str());
}

void redrawWindow() {
    if (!gDisplay.window) return;
    drawAll();
    InvalidateRect(gDisplay.window, nullptr, FALSE);
}

void toggleFullscreen() { setFullscreen(!gDisplay.fullscreen); }

void currentDisplay(DisplayOptions& options) {
    if (!gDisplay.window) return;
    noteWindowedSize();
    options.windowed = !gDisplay.fullscreen;
    options.width = gDisplay.windowedWidth;
    options.height = gDisplay.windowedHeight;
}

void captureMouse(bool captured) {
    static bool hidden = false;
    if (captured && gDisplay.window) {
        RECT client;
        GetClientRect(gDisplay.window, &client);
        MapWindowPoints(gDisplay.window, nullptr, reinterpret_cast<POINT*>(&client), 2);
        ClipCursor(&client);
        if (!hidden) ShowCursor(FALSE);
        hidden = true;
    } else {
        ClipCursor(nullptr);
        if (hidden) ShowCursor(TRUE);
        hidden = false;
    }
}

void closeDisplay() {
    gDisplay.log.close();
    stopInput();
    captureMouse(false);
    freeCanvas(gDisplay.canvas);
    // Without a window manager Wine waits up to 2 s for one to confirm
    // that the window is gone; on Windows this is at once.
    if (gDisplay.window) DestroyWindow(gDisplay.window);
    gDisplay.window = nullptr;
    gDisplay.fullscreen = false;
    gDisplay.windowedWidth = gDisplay.windowedHeight = 0;
    gDisplay.shown.clear();
}

bool showMessageBox(const char* caption, const char* utf8Text) {
    // The box needs a free pointer to be clicked.
    captureMouse(false);
    const std::wstring wideCaption = widen(caption), wideText = widen(utf8Text);
    return MessageBoxW(gDisplay.window, wideText.c_str(), wideCaption.c_str(),
                       MB_OK | MB_ICONINFORMATION | MB_SETFOREGROUND) != 0;
}

} // namespace platform::win32
