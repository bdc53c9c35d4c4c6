// The seam between the programs and the machine, and the only header of
// this folder that the rest of the runtime includes besides machine.h. A
// backend is one record (Backend below) chosen once at start-up: the
// headless one (virtual clock, input from a script, no window and no sound
// device) on every machine, and the machine's interactive one (SDL on the
// Linux desktop). The runtime calls it: video.cpp opens the display and
// presents, window.cpp and frame.cpp pump events and wait, audio.cpp plays
// voices, fatal.cpp closes everything, run.cpp chooses and drives.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "formats/riff.h"

namespace platform {

// --- Vocabulary of both sides ----------------------------------------------

// The slot of a mouse device event: movement on X, Y and the wheel, and the
// four buttons.
enum class MouseSlot : uint32_t { X = 0, Y = 4, Wheel = 8, Left = 12, Right = 13, Middle = 14, Button4 = 15 };
// Bit 7 of a button event's data: the button went down.
constexpr int32_t kButtonPressed = 0x80;

// Windows virtual-key codes: the key codes both programs read.
namespace vk {
constexpr int Backspace = 0x08, Tab = 0x09, Return = 0x0D, Shift = 0x10, Control = 0x11, Alt = 0x12;
constexpr int Pause = 0x13, Escape = 0x1B, Space = 0x20;
constexpr int PageUp = 0x21, PageDown = 0x22, End = 0x23, Home = 0x24;
constexpr int Left = 0x25, Up = 0x26, Right = 0x27, Down = 0x28, Insert = 0x2D, Delete = 0x2E;
constexpr int Digit0 = 0x30, A = 0x41, B = 0x42, M = 0x4D;
constexpr int Numpad0 = 0x60, Numpad2 = 0x62, Numpad4 = 0x64, Numpad6 = 0x66, Numpad8 = 0x68;
constexpr int Multiply = 0x6A, Add = 0x6B, Subtract = 0x6D, Decimal = 0x6E, Divide = 0x6F;
constexpr int F1 = 0x70, F5 = 0x74, F6 = 0x75, F7 = 0x76, F8 = 0x77, F12 = 0x7B;
} // namespace vk

// One input event in the terms the programs read.
struct Event {
    // Screenshot: the player asked for a picture of the frame (F12); it is
    // no key of the programs.
    enum Kind { None, Mouse, KeyDown, KeyUp, Close, Quit, Screenshot };
    Kind kind = None;
    MouseSlot slot = MouseSlot::X; // Mouse
    int32_t data = 0;              // Mouse: counts, or kButtonPressed for a press
    int key = 0;                   // KeyDown/KeyUp: virtual-key code
};

// An event of `kind` with nothing more to it (Close, Quit, Screenshot; a
// key event's code is set after).
inline Event simpleEvent(Event::Kind kind) {
    Event event;
    event.kind = kind;
    return event;
}

// A mouse event: counts of motion or the wheel, or a button's state.
inline Event mouseEvent(MouseSlot slot, int32_t data) {
    Event event = simpleEvent(Event::Mouse);
    event.slot = slot;
    event.data = data;
    return event;
}

// An event of the input script, due in the message handling just before
// frame `frame` starts.
struct ScriptedEvent {
    int frame = 0;
    Event event;
};

struct DisplayOptions {
    std::string title;
    bool windowed = false;
    // The window's size as a multiple of the frame; 0: 2 where the desktop
    // has room. Never larger than the usable desktop.
    int scale = 0;
    // The frame shown at whole multiples only (1x, 2x...), the rest black.
    bool integerScale = false;
    // The window's size in pixels as the player left it (never larger than
    // the usable desktop); 0: from `scale`.
    int width = 0, height = 0;
};

// --- The backend, chosen once at start-up -----------------------------------
// What the runtime gives a backend's driver: the program's frame and the
// handling of messages between frames, each given `context`.
struct LoopHooks {
    void* context = nullptr;
    // Runs one whole frame (timer read, the program's frame, trace, present,
    // shots); false once the run has ended.
    bool (*frame)(void* context) = nullptr;
    // Handles messages as they come until the frame's 50 ms are up, waiting
    // in waitEvent (and for as long as the program is paused); false once the
    // run has ended.
    bool (*waitFrameEnd)(void* context) = nullptr;
    // Handles the messages waiting now without waiting for more; true when
    // the next frame is due (its time has come and the program is not
    // paused). For machines that call the program back.
    bool (*poll)(void* context) = nullptr;
    // The program's idle work, a piece a call (a picture decoded ahead of
    // need): once after each frame, when the machine has time for it. A
    // blocking driver calls it right after the frame, before the wait; the
    // browser from its idle callback, outside the frame. Nothing in a
    // headless run.
    void (*idle)(void* context) = nullptr;
};

// One backend: the machine's display, input, clock and audio as a table.
// Each backend folder defines one (headless/, sdl/, ...); backends.cmake
// lists which ones a build has.
struct Backend {
    const char* name;
    // A real display: frames are shown and waited for, a message box can be
    // shown, the program may be paused and may use the time between frames
    // (the idle hook). False for the headless backend.
    bool showsFrames;
    // The run's input script, before openDisplay. Headless: the input itself.
    // Others: when `fromScript` (a script was given) it is replayed in the
    // window at real speed, handed out per frame as headless, and the
    // player's own mouse and keys are ignored, all but the keys that end the
    // program (Escape, Pause).
    void (*start)(std::vector<ScriptedEvent> script, bool fromScript);
    // Opens a resizable window (full screen unless windowed) showing the
    // 640x480 frame letterboxed at 4:3 with nearest-neighbour scaling, and
    // takes the relative mouse while the window has the focus. Alt+Enter
    // switches between window and full screen (without a window manager, a
    // borderless window covering the display). False with a message in
    // `error` when no display can be had. Headless: always true.
    bool (*openDisplay)(const DisplayOptions& options, std::string& error);
    // Shows a 640x480 RGB565 frame. The window is redrawn from the last frame
    // shown whenever it is exposed or resized.
    void (*presentFrame)(const uint16_t* pixels);
    // The window's title (UTF-8); may be called before the window is open.
    void (*setTitle)(const char* title);
    // True while the window has lost the focus (after having had it) or is
    // minimised: the program holds its frames until it comes back. No mouse
    // or key event arrives meanwhile; on losing the focus every button and
    // key down is released, and on getting it back the motion gathered
    // meanwhile is dropped. Headless: never.
    bool (*paused)();
    // The frame that is ending has read the input handed out so far: a
    // release whose press has not yet been read by a frame is held back until
    // one has, so that a tap shorter than a frame is still seen. Headless:
    // nothing (a script is delivered exactly as written).
    void (*frameSeen)();
    // Takes the next device event, waiting at most `timeoutMs` for one (0: do
    // not wait). False when none came. Events come in arrival order, except
    // that a run of mouse motion with nothing else between is merged into one
    // X and one Y event; such a run is held back until something else arrives
    // or the wait is over, so that a fast mouse cannot flood the 16-event
    // buffer. Alt+Enter (full screen) and F12 (a Screenshot event) are never
    // keys; nor is Alt, nor any key pressed while Alt is down (system keys).
    // Headless: the script's events of the current frame in file order; when
    // they are used up, the virtual clock moves on by `timeoutMs` and false
    // is returned.
    bool (*waitEvent)(Event& event, uint32_t timeoutMs);
    // Milliseconds; headless: the virtual clock, which only waitEvent advances.
    uint32_t (*ticks)();
    // The next frame begins; its scripted events become due.
    void (*beginNextFrame)();
    // Shows a modal message box (the text is UTF-8); false when none could be
    // shown (always false headless).
    bool (*showMessageBox)(const char* caption, const char* text);
    void (*closeDisplay)();
    // Opens the audio device (falling back to a silent driver); false when no
    // audio at all can be had, and the game then runs silent. Headless: no
    // device; voices are kept only for their length.
    bool (*openAudio)(int voiceCount);
    // Converts the samples once for the device and keeps them as voice
    // `index`. False when the format cannot be converted (that voice stays
    // silent).
    bool (*loadVoice)(int index, const PcmFormat& format, const unsigned char* data, std::size_t size);
    // Starts voice `index` from its beginning unless it is still playing;
    // true when it was started. Headless: "still playing" follows the virtual
    // clock and the sound's length.
    bool (*playVoice)(int index);
    void (*closeAudio)();
    // Runs the program's frames until the run ends. Desktop and headless: the
    // loop of common/blocking_driver.h (a frame, then its wait). A machine
    // that calls the program back (a browser's animation frames) may return
    // at once and call poll and frame from its callback.
    void (*drive)(const LoopHooks& hooks);

    // The player's settings; each may be null where the machine has no such
    // control. The mouse speed: raw counts times `factor` before they become
    // device events, the fraction carried (common/mouse_speed.h).
    void (*setMouseSpeed)(float factor) = nullptr;
    // The master volume, 0 (silent) to 100 (the voices' own level); voices
    // still start and end as ever.
    void (*setVolume)(int percent) = nullptr;
    // The display as the player has it now: window or full screen, and the
    // window's size (its last size in a window while in full screen).
    void (*currentDisplay)(DisplayOptions& options) = nullptr;
};

// Chooses the backend of the run, once: the headless one, or else the
// machine's interactive one (the first listed after it), and hands it the
// run's script (see Backend::start). False when the build has no
// interactive backend (a headless-only build).
bool chooseBackend(bool headless, std::vector<ScriptedEvent> script, bool fromScript);
// A fresh headless session (clock 0, frame 0, this script, no voices).
void useHeadless(std::vector<ScriptedEvent> script);
// The chosen backend; before any choice, the machine's interactive one.
const Backend& backend();

// The chosen backend's functions (see Backend), called by the runtime.
inline bool showsFrames() { return backend().showsFrames; }
inline bool openDisplay(const DisplayOptions& options, std::string& error) {
    return backend().openDisplay(options, error);
}
inline void presentFrame(const uint16_t* pixels) { backend().presentFrame(pixels); }
inline void setTitle(const char* title) { backend().setTitle(title); }
inline bool paused() { return backend().paused(); }
inline void frameSeen() { backend().frameSeen(); }
inline bool waitEvent(Event& event, uint32_t timeoutMs) { return backend().waitEvent(event, timeoutMs); }
inline uint32_t ticks() { return backend().ticks(); }
inline void beginNextFrame() { backend().beginNextFrame(); }
inline bool showMessageBox(const char* caption, const char* text) {
    return backend().showMessageBox(caption, text);
}
inline void closeDisplay() { backend().closeDisplay(); }
inline bool openAudio(int voiceCount) { return backend().openAudio(voiceCount); }
inline bool loadVoice(int index, const PcmFormat& format, const unsigned char* data, std::size_t size) {
    return backend().loadVoice(index, format, data, size);
}
inline bool playVoice(int index) { return backend().playVoice(index); }
inline void closeAudio() { backend().closeAudio(); }
inline void drive(const LoopHooks& hooks) { backend().drive(hooks); }
inline void setMouseSpeed(float factor) {
    if (backend().setMouseSpeed) backend().setMouseSpeed(factor);
}
inline void setVolume(int percent) {
    if (backend().setVolume) backend().setVolume(percent);
}
// False (and `options` untouched) where the backend cannot tell.
inline bool currentDisplay(DisplayOptions& options) {
    if (!backend().currentDisplay) return false;
    backend().currentDisplay(options);
    return true;
}

// Files, folders and texts are the machine's services: platform/machine.h.

} // namespace platform
