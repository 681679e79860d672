// The window layer as the game's host: the pointer as the desktop sees it, and failures shown in
// message boxes.
#pragma once

#include "game/host.h"

namespace zelvo {

class DesktopHost final : public Host {
public:
    // Screen pixels, read from SDL at the moment of the call.
    PointerPosition pointerPosition() override;
    void showErrorBox(const char* caption, const char* text) override;
};

// The one the window layer hands to the scene and the frame.
DesktopHost& desktopHost();

} // namespace zelvo
