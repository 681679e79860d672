#include "headless_platform.h"

#include "assets/error_report.h"

#include <cstdio>

namespace zelvo {

PointerPosition headlessPointer{0, 0};

PointerPosition readPointerPosition() { return headlessPointer; }

// No one is there to click a message box away; the message goes where a replay's log is read.
void showErrorBox(const char* caption, const char* text) {
    std::fprintf(stderr, "%s: %s\n", caption, text);
}

} // namespace zelvo
