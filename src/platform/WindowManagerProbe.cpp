// On X11 a window manager announces itself on the root window (_NET_SUPPORTING_WM_CHECK); a window destroyed
// by another program shows as errors about it on the next requests.
#include "platform/WindowManagerProbe.hpp"

#include <SDL.h>
#include <SDL_syswm.h>

bool HasWindowManager(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    Display* display = info.info.x11.display;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const bool found = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                          &format, &count, &after, &data) == Success &&
                       count == 1;
    if (data) XFree(data);
    return found;
#else
    (void)window;
    return true;
#endif
}

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {
Display* watchedDisplay = nullptr;
unsigned long watchedWindow = 0;
bool windowGone = false;
bool displayLost = false;
XErrorHandler previousHandler = nullptr;

int OnXError(Display* display, XErrorEvent* error) {
    const bool aboutAWindow = error->error_code == BadWindow || error->error_code == BadDrawable;
    // Once it is gone, the requests that still name it (the renderer's, its own destruction) fail too.
    if (aboutAWindow && (error->resourceid == watchedWindow || windowGone)) {
        windowGone = true;
        return 0;
    }
    return previousHandler ? previousHandler(display, error) : 0;
}

// The connection to the display broke (the display went away, or a program such as xkill cut the game off).
// Xlib's own handlers end the program with status 1 on the spot; these only note it, so the run ends as a
// normal quit. The display answers nothing from here on.
int OnDisplayBroken(Display*) {
    displayLost = true;
    return 0;
}
void OnDisplayLostAfterHandler(Display*, void*) { displayLost = true; }
}  // namespace
#endif

void WatchForWindowGone(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    watchedDisplay = info.info.x11.display;
    watchedWindow = info.info.x11.window;
    windowGone = false;
    XErrorHandler previous = XSetErrorHandler(OnXError);
    if (previous != OnXError) previousHandler = previous;
    XSetIOErrorHandler(OnDisplayBroken);
    XSetIOErrorExitHandler(watchedDisplay, OnDisplayLostAfterHandler, nullptr);
#else
    (void)window;
#endif
}

bool WindowGone() {
#if defined(SDL_VIDEO_DRIVER_X11)
    return windowGone || displayLost;
#else
    return false;
#endif
}

bool DisplayLost() {
#if defined(SDL_VIDEO_DRIVER_X11)
    return displayLost;
#else
    return false;
#endif
}

void SettleWindowGone() {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (windowGone && !displayLost && watchedDisplay) XSync(watchedDisplay, False);
#endif
}
