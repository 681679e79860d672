// zelvo3d-autoplay: writes the timelines of the replays that need real play (clearing squares,
// breaking a ring, completing levels) by steering blocks with the arrow keys. Prints the
// timeline on stdout and what happened on stderr.
#include "autoplay_scripts.h"
#include "tools/command_line/command_line.h"

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

namespace {

// The text names no scripts itself; it sends the reader to --help, where the list is printed after
// it.
constexpr zelvo::cli::Usage usage{"zelvo3d-autoplay", R"(Usage: zelvo3d-autoplay SCRIPT

Plays one scripted game by steering blocks with the arrow keys, and prints its timeline on
standard output and what happened on standard error; the replays in tests/replays that need
real play (clearing squares, breaking a ring, completing levels) were written by it.

  SCRIPT       the game to play; zelvo3d-autoplay --help lists them
  -h, --help   this text

Exit status: 0 done, 1 the script could not play its game, 2 bad options.
)"};

// The list comes from the same table that the lookup in main searches, so a script added there
// shows up here without a change to the usage text.
int printHelpWithScripts() {
    zelvo::cli::printHelp(usage);
    std::printf("\nScripts:\n");
    for (const zelvo::AutoplayScript& s : zelvo::autoplayScripts()) {
        std::printf("  %-22s %s\n", s.name, s.about);
    }
    return zelvo::cli::exitDone;
}

} // namespace

int main(int argc, char** argv) {
    using namespace zelvo;
    if (cli::asksForHelp(argc, argv)) {
        return printHelpWithScripts();
    }
    // Options are looked for first, so -x is reported as an unknown option and not as a missing
    // script.
    if (const char* option = cli::firstOptionLike(argc, argv, 1)) {
        return cli::refuse(usage, "unknown option " + std::string(option));
    }
    // No word, a second word and an unknown name all end as null and get the same refusal.
    const AutoplayScript* script = argc == 2 ? findAutoplayScript(argv[1]) : nullptr;
    if (script == nullptr) {
        std::string names;
        for (const AutoplayScript& s : autoplayScripts()) {
            names += std::string(" ") + s.name;
        }
        return cli::refuse(usage, "expected one SCRIPT of:" + names);
    }
    // The events are held back because the header printed above them gives the frame count, known
    // only when play is over. A play that fails leaves standard output empty.
    std::ostringstream events;
    const int frames = runAutoplayScript(*script, events, std::cerr);
    if (frames < 0) {
        return 1;
    }
    std::cout << "# " << script->about << "\n# frames " << frames << "\n" << events.str();
    return 0;
}
