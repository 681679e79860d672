#include "app/x11_window.h"

#include <SDL_syswm.h>
#include <unistd.h>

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

} // namespace

void endGameWhenDisplayGoes(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
        XSetIOErrorHandler(displayGone);
    }
}

} // namespace zelvo
