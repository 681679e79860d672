// Opens one small offscreen context and says whether it drew: exit 0 when it did, 1 when
// openOffscreenContext refused it.
#include "tools/offscreen/offscreen_context.h"

int main() {
    zelvo::OffscreenContext offscreen;
    if (!zelvo::openOffscreenContext(offscreen, 8, 8)) {
        return 1;
    }
    zelvo::closeOffscreenContext(offscreen);
    return 0;
}
