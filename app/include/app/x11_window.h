// What the game needs of X11 that SDL has no call for, done through the connection SDL's window
// information gives. Does nothing for a window of another video system.
#pragma once

#include <SDL.h>

namespace zelvo {

// When the X server goes away the game ends with exit status 0, as any other ending does, and
// one line on standard error, instead of Xlib's own lines and exit status 1.
void endGameWhenDisplayGoes(SDL_Window* window);

// Sets WM_NAME, the title of window managers and taskbars that read no _NET_WM_NAME, as the X
// conventions ask: STRING where the title is Latin-1, else COMPOUND_TEXT where the locale's
// converters can write it, else UTF8_STRING. SDL writes the UTF-8 bytes there as STRING, which
// reads as Latin-1: "3D Zelvo,Ð°Ð¿Ñ..." for a Cyrillic title.
void setOldStyleTitle(SDL_Window* window, const char* title);

} // namespace zelvo
