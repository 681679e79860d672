// The game's own command line: --guides for a run with the playing help, --help for the usage.
#pragma once

#include "app/settings.h"

namespace zelvo {

struct GameArguments {
    bool guides = false; // this run with the guide, responsive keys, the counter, English panels
};

// Reads argv[1..]. Returns -1 to play on, or the exit status once it has printed the usage
// (0) or refused a word it cannot use (2).
int readGameArguments(int argc, const char* const* argv, GameArguments& arguments);

// The run's settings as the arguments change them. Only what the player then changes in play
// is ever saved, so --guides leaves the file as it is.
void applyGameArguments(const GameArguments& arguments, Settings& settings);

} // namespace zelvo
