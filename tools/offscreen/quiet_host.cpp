/*
 * Prints failures as caption and text, without waiting for anyone.
 */
#include "quiet_host.h"

#include <cstdio>

namespace zelvo {

void QuietHost::showErrorBox(const char* caption, const char* text) {
    std::fprintf(stderr, "%s: %s\n", caption, text);
}

} // namespace zelvo
