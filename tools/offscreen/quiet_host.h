// The host of programs without a player (tools and benchmarks that draw offscreen): the pointer
// rests at the screen's corner and failure messages go to standard error.
#pragma once

#include "game/host.h"

namespace zelvo {

class QuietHost final : public Host {
public:
    PointerPosition pointerPosition() override { return {0, 0}; }
    void showErrorBox(const char* caption, const char* text) override;
};

} // namespace zelvo
