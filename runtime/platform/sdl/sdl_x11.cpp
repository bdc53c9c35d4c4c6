// What SDL does not tell of an X desktop (see sdl_x11.h).
#include "platform/sdl/sdl_x11.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <xcb/glx.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace platform::sdl {

// Asks SDL for the X display its window lives on; any other window system, or a failed query,
// answers false, so only a real X display can trigger the borderless full-screen path.
bool windowManagerMissing(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    Display* x = info.info.x11.display;
    // A window manager names its own window on the root window.
    const Atom check = XInternAtom(x, "_NET_SUPPORTING_WM_CHECK", True);
    // With only_if_exists set, XInternAtom gives None when no client has ever named the atom, so
    // no window manager can have set the property.
    if (check == None) return true;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // Reads at most one 32-bit item of type WINDOW from the root window, without deleting it; an
    // absent property or one of another type leaves count at 0.
    const int status = XGetWindowProperty(x, DefaultRootWindow(x), check, 0, 1, False, XA_WINDOW, &type,
                                          &format, &count, &after, &data);
    // The buffer is freed whatever it held: the answer rests on the status and the count alone.
    if (data) XFree(data);
    return status != Success || count == 0;
}

namespace {
// The names of the OpenGL client libraries the server asks for
// (GLX_EXT_libglvnd), which libglvnd then loads.
constexpr uint32_t kGlxVendorNames = 0x20F6;

// Consumes the cookie; an error gives a null reply and counts as absent, and the reply xcb
// allocates is released with free.
bool present(xcb_connection_t* x, xcb_query_extension_cookie_t cookie) {
    xcb_query_extension_reply_t* reply = xcb_query_extension_reply(x, cookie, nullptr);
    const bool here = reply && reply->present;
    std::free(reply);
    return here;
}

std::string vendorNames(xcb_connection_t* x, int screen) {
    const xcb_glx_query_server_string_cookie_t cookie =
        xcb_glx_query_server_string(x, uint32_t(screen), kGlxVendorNames);
    xcb_glx_query_server_string_reply_t* reply = xcb_glx_query_server_string_reply(x, cookie, nullptr);
    if (!reply) return "";
    const char* text = xcb_glx_query_server_string_string(reply);
    // strnlen stops at the length the server reports or at an earlier NUL, so a trailing
    // terminator never lands in the string.
    std::string names(text, strnlen(text, size_t(xcb_glx_query_server_string_string_length(reply))));
    std::free(reply);
    return names;
}
} // namespace

XServerGl askXServerGl() {
    XServerGl server;
    int screen = 0;
    // A null name means the DISPLAY variable; a failed connect still returns an object, which must
    // be disconnected too.
    xcb_connection_t* x = xcb_connect(nullptr, &screen);
    if (xcb_connection_has_error(x)) {
        xcb_disconnect(x);
        return server;
    }
    // All three queries are sent before any reply is read, so they share one round trip; the GLX
    // string query is the second.
    const auto dri3 = xcb_query_extension(x, 4, "DRI3");
    const auto dri2 = xcb_query_extension(x, 4, "DRI2");
    const auto glx = xcb_query_extension(x, 3, "GLX");
    // Set once the server answers, even if it offers none of the extensions.
    server.answered = true;
    server.dri3 = present(x, dri3);
    server.dri2 = present(x, dri2);
    server.glx = present(x, glx);
    if (server.glx) server.vendorNames = vendorNames(x, screen);
    xcb_disconnect(x);
    return server;
}

} // namespace platform::sdl
