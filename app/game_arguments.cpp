/*
 * Turns the command line into a GameArguments and, as a separate step, lays that over the
 * settings. Reading comes first, as its result tells the caller whether to play on or exit.
 */
#include "app/game_arguments.h"

#include "tools/command_line/command_line.h"

#include <string_view>

namespace zelvo {

namespace {

constexpr cli::Usage usage{"zelvo3d", R"(Usage: zelvo3d [--guides]
       zelvo3d --help

Zelvo 3D, a 3D puzzle game: steer each falling block onto the board; one landed in the centre
of a complete ring clears it. Arrows steer, Tab opens the options, Pause pauses, Escape ends,
F1 switches full screen.

  --guides    play this run with the playing help: the landing guide, keys that act on the
              first press, the counter and English panels, as "guide = on",
              "keys = responsive", "counter = on" and "language = en" in the settings file
              give them; the file itself is not changed
  -h, --help  this text

The settings file is ~/.config/zelvo3d/settings.ini (or under $XDG_CONFIG_HOME), one
"key = value" a line: effects, effects_volume, music, music_volume, rumble, backdrop, guide,
keys, counter, language, fullscreen, smooth_edges, fall_speed, mouse_steps, and the keys of
the actions, key_left to key_board. See zelvo3d(6).
)"};

} // namespace

int readGameArguments(int argc, const char* const* argv, GameArguments& arguments) {
    // Checked before the loop, which would refuse --help as an unknown option.
    if (cli::asksForHelp(argc, argv)) {
        return cli::printHelp(usage);
    }
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        // The first other word ends the reading, an empty one included. With "--guides x" the flag
        // is already set when the refusal returns; repeating --guides changes nothing.
        if (word != "--guides") {
            return cli::refuse(usage, "unknown option " + std::string(word));
        }
        arguments.guides = true;
    }
    return -1;
}

void applyGameArguments(const GameArguments& arguments, Settings& settings) {
    // Without the flag nothing is written, so help that the settings already turn on stays on.
    if (arguments.guides) {
        settings.guide = true;
        settings.keys = KeyRepeat::responsive;
        settings.counter = true;
        settings.language = Language::en;
    }
}

} // namespace zelvo
