// What SDL does not tell of an X desktop. Kept apart from platform.h, whose
// names Xlib's macros would clash with; used by sdl_display.cpp.
#pragma once

struct SDL_Window;

namespace platform::sdl {

// True on an X server that no window manager runs on: it ignores a request
// for full screen, and the window would stay where it is while SDL draws for
// the whole display. False elsewhere (another window system, or a manager).
bool windowManagerMissing(SDL_Window* window);

} // namespace platform::sdl
