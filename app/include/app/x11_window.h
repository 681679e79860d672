// What the game needs of X11 that SDL has no call for, done through the connection SDL's window
// information gives. Does nothing for a window of another video system.
#pragma once

#include <SDL.h>

namespace zelvo {

// When the X server goes away the game ends with exit status 0, as any other ending does, and
// one line on standard error, instead of Xlib's own lines and exit status 1.
void endGameWhenDisplayGoes(SDL_Window* window);

} // namespace zelvo
