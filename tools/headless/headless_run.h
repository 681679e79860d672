// The game's frame loop on an offscreen Mesa context, driven by a timeline instead of a player.
#pragma once

#include "runner_options.h"
#include "timeline.h"

#include <ostream>

namespace zelvo {

// Builds the scene, then for each frame applies that frame's events, draws it, writes the
// screenshots asked for it and runs the keyboard controls. Writes the digest at the end.
// Returns the process exit status; faults go to err.
int runHeadless(const RunnerOptions& options, const Timeline& timeline, std::ostream& err);

// The command line as a whole: options, timeline, run. What main calls.
int runHeadlessCommand(int argc, const char* const* argv);

} // namespace zelvo
