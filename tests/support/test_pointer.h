// The pointer as the tests place it.
#pragma once

#include "game/pointer_source.h"

namespace zelvo::testing {

extern PointerPosition testPointer;

} // namespace zelvo::testing
