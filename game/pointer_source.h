// Where the pointer is. The game does not know the platform: whoever links the game (the window
// layer, the headless runner, a test) defines this one function.
#pragma once

namespace zelvo {

struct PointerPosition {
    int x; // screen pixels, growing to the right
    int y; // screen pixels, growing downwards
};

PointerPosition readPointerPosition();

} // namespace zelvo
