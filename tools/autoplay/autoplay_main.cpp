// zelvo3d-autoplay: writes the timelines of the replays that need real play (clearing squares,
// breaking a ring, completing levels) by steering blocks with the arrow keys. Prints the
// timeline on stdout and what happened on stderr.
#include "autoplay_scripts.h"
#include "game/pointer_source.h"

#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>

namespace zelvo {
PointerPosition readPointerPosition() { return {0, 0}; } // the pilot passes the pointer itself
} // namespace zelvo

int main(int argc, char** argv) {
    const zelvo::AutoplayScript* script = argc == 2 ? zelvo::findAutoplayScript(argv[1]) : nullptr;
    if (script == nullptr) {
        std::fprintf(stderr, "usage: zelvo3d-autoplay SCRIPT\nscripts:");
        for (const zelvo::AutoplayScript& s : zelvo::autoplayScripts()) {
            std::fprintf(stderr, " %s", s.name);
        }
        std::fprintf(stderr, "\n");
        return 2;
    }
    std::ostringstream events;
    const int frames = zelvo::runAutoplayScript(*script, events, std::cerr);
    if (frames < 0) {
        return 1;
    }
    std::cout << "# " << script->about << "\n# frames " << frames << "\n" << events.str();
    return 0;
}
