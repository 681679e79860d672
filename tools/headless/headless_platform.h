// What the platform gives the game when no window exists: the pointer where the timeline put it,
// and failure messages on standard error.
#pragma once

#include "game/pointer_source.h"

namespace zelvo {

// Read by readPointerPosition; the run loop moves it.
extern PointerPosition headlessPointer;

} // namespace zelvo
