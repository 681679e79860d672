// The window layer's host: what the game and the scene ask for (the pointer, failure reports),
// and what the window layer itself asks of whoever runs it: the one question it may put to the
// player, and which window owns the boxes. The desktop answers with SDL and message boxes;
// a test hands in its own.
#pragma once

#include "game/host.h"

#include <SDL.h>

namespace zelvo {

class PlatformHost : public Host {
public:
    // Yes/No; true only for Yes.
    virtual bool askYesNo(const char* caption, const char* text) = 0;
    // The window that owns boxes shown from now on, or null for none.
    virtual void setBoxOwner(SDL_Window* owner) = 0;

protected:
    ~PlatformHost() = default;
};

class DesktopHost final : public PlatformHost {
public:
    // Screen pixels, read from SDL at the moment of the call.
    PointerPosition pointerPosition() override;
    void showErrorBox(const char* caption, const char* text) override;
    bool askYesNo(const char* caption, const char* text) override;
    void setBoxOwner(SDL_Window* owner) override;

private:
    SDL_Window* boxOwner = nullptr; // the game's window while it is open
};

// The one the game runs with.
DesktopHost& desktopHost();

} // namespace zelvo
