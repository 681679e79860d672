#include "app/x11_window.h"

#include <SDL_syswm.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <initializer_list>

namespace zelvo {

namespace {

// Xlib calls this once the connection is lost, and ends the process itself if it returns. The
// game goes straight out: destructors would stop the sound and close windows over the dead
// connection, and nothing is left unsaved (the settings are written when they change).
int displayGone(Display*) {
    static constexpr char line[] = "zelvo3d: the connection to the X server was lost; the game "
                                   "ends\n";
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line, sizeof line - 1);
    _exit(0);
}

// The title as a text property of the first style that holds all of it; value null when none
// does.
XTextProperty titleProperty(Display* display, const char* title) {
    char* list[] = {const_cast<char*>(title)};
    for (const XICCEncodingStyle style : {XStdICCTextStyle, XUTF8StringStyle}) {
        XTextProperty property{};
        if (Xutf8TextListToTextProperty(display, list, 1, style, &property) == Success) {
            return property;
        }
        if (property.value != nullptr) {
            XFree(property.value); // some characters could not be written in this style
        }
    }
    return {};
}

} // namespace

void endGameWhenDisplayGoes(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
        XSetIOErrorHandler(displayGone);
    }
}

void setOldStyleTitle(SDL_Window* window, const char* title) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return;
    }
    XTextProperty property = titleProperty(info.info.x11.display, title);
    if (property.value == nullptr) {
        return; // SDL's stays: garbled on old window managers, right on the others
    }
    XSetWMName(info.info.x11.display, info.info.x11.window, &property);
    XFree(property.value);
    XSync(info.info.x11.display, False); // set before anyone looks
}

} // namespace zelvo
