// What the game and its scene ask of the program that runs them. Every program (the window, the
// headless runner, the tests, the tools) hands its own in; nothing is found by linking.
#pragma once

namespace zelvo {

struct PointerPosition {
    int x; // screen pixels, growing to the right
    int y; // screen pixels, growing downwards
};

class Host {
public:
    // Where the pointer is now; read once a frame, at the mouse steering.
    virtual PointerPosition pointerPosition() = 0;
    // Tells the player of a failure: a message box in the window, a line on standard error
    // where no one watches, a record in the tests.
    virtual void showErrorBox(const char* caption, const char* text) = 0;

protected:
    ~Host() = default;
};

} // namespace zelvo
