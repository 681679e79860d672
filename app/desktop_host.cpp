/*
 * Passes the game's host calls on to SDL and to the message boxes, giving the error box the stored
 * owner window; callers of desktopHost() share one instance, built on first use.
 */
#include "app/desktop_host.h"

#include "app/message_box.h"

#include <SDL.h>

namespace zelvo {

PointerPosition DesktopHost::pointerPosition() {
    int x = 0;
    int y = 0;
    SDL_GetGlobalMouseState(&x, &y);
    return {x, y};
}

void DesktopHost::showErrorBox(const char* caption, const char* text) {
    zelvo::showErrorBox(boxOwner, caption, text);
}

bool DesktopHost::askYesNo(const char* caption, const char* text) {
    return zelvo::askYesNo(caption, text);
}

void DesktopHost::setBoxOwner(SDL_Window* owner) { boxOwner = owner; }

DesktopHost& desktopHost() {
    static DesktopHost host;
    return host;
}

} // namespace zelvo
