// The pointer as the tests place it; the test host reports it.
#pragma once

#include "game/host.h"

namespace zelvo::testkit {

extern PointerPosition testPointer;

} // namespace zelvo::testkit
