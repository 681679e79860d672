// The pointer as the desktop sees it, in screen pixels.
#include "game/pointer_source.h"

#include <SDL.h>

namespace zelvo {

PointerPosition readPointerPosition() {
    int x = 0;
    int y = 0;
    SDL_GetGlobalMouseState(&x, &y);
    return {x, y};
}

} // namespace zelvo
