// What the platform gives the game, as this tool provides it: a still pointer, and failures
// written to standard error.
#include "assets/error_report.h"
#include "game/pointer_source.h"

#include <cstdio>

namespace zelvo {

PointerPosition readPointerPosition() { return {0, 0}; }

void showErrorBox(const char* caption, const char* text) {
    std::fprintf(stderr, "%s: %s\n", caption, text);
}

} // namespace zelvo
