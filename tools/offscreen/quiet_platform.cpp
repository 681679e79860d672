// The platform as programs without a player see it: the pointer rests at the screen's corner
// and failure messages go to standard error. For tools and benchmarks that draw offscreen.
#include "assets/error_report.h"
#include "game/pointer_source.h"

#include <cstdio>

namespace zelvo {

PointerPosition readPointerPosition() { return {0, 0}; }

void showErrorBox(const char* caption, const char* text) {
    std::fprintf(stderr, "%s: %s\n", caption, text);
}

} // namespace zelvo
