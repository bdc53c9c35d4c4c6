// What SDL does not tell of an X desktop: whether a window manager runs, and
// what the X server offers for OpenGL. Kept apart from platform.h, whose
// names Xlib's macros would clash with; used by sdl_display.cpp.
#pragma once

#include "platform/sdl/renderer_choice.h"

struct SDL_Window;

namespace platform::sdl {

// True on an X server that no window manager runs on: it ignores a request
// for full screen, and the window would stay where it is while SDL draws for
// the whole display. False elsewhere (another window system, or a manager).
bool windowManagerMissing(SDL_Window* window);

// Asks the X server of DISPLAY, over a connection of its own, which
// extensions for OpenGL it has and which client library it names: two round
// trips, a fraction of a millisecond, and no OpenGL library is loaded.
// `answered` is false where no X server answers.
XServerGl askXServerGl();

} // namespace platform::sdl
