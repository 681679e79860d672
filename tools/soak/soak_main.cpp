// zelvo3d-soak: plays the game's rules for many frames with random input and checks the state
// after every frame. Prints what happened; exits 1 at the first broken invariant.
#include "game/state_invariants.h"
#include "random_player.h"
#include "tools/command_line/command_line.h"

#include <climits>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace zelvo {

namespace {

struct SoakOptions {
    long frames = 1000000;
    std::uint64_t seed = 20261218;
    long reinitEvery = 0; // 0: never start a new context
};

constexpr cli::Usage usage{"zelvo3d-soak",
                           R"(Usage: zelvo3d-soak [--frames N] [--seed S] [--reinit-every K]

Plays the game's rules for N frames with seeded random input, checks the state after every
frame, and prints what happened: landings, clears, frames with no target left, ornament wraps.
The same seed plays the same game.

  --frames N         frames to play, from 1 (default 1000000)
  --seed S           the random input's seed, from 1 (default 20261218)
  --reinit-every K   start a new rendering context every K frames, as F1 does; 0 never
  -h, --help         this text

Exit status: 0 no broken invariant, 1 an invariant broke (the frame is printed), 2 bad options.
)"};

// An empty string, or what is wrong with the command line.
std::string parseOptions(int argc, char** argv, SoakOptions& options) {
    // Options come as name and value pairs, so i steps by two and always rests on a name; a
    // repeated option overwrites the earlier value.
    for (int i = 1; i < argc; i += 2) {
        const std::string_view name = argv[i];
        if (name != "--frames" && name != "--seed" && name != "--reinit-every") {
            return "unknown option " + std::string(name);
        }
        long value = 0;
        // argv[argc] is a null pointer, so the test for a missing value has to come before
        // parseWhole is handed argv[i + 1].
        if (i + 1 == argc ||
            !cli::parseWhole(argv[i + 1], name == "--reinit-every" ? 0 : 1, LONG_MAX, value)) {
            return std::string(name) + (name == "--reinit-every" ? " takes a whole number from 0"
                                                                 : " takes a whole number from 1");
        }
        if (name == "--frames") {
            options.frames = value;
        } else if (name == "--seed") {
            // The lower bound of 1 checked above keeps the seed from being 0, which RandomPlayer
            // forbids.
            options.seed = static_cast<std::uint64_t>(value);
        } else {
            options.reinitEvery = value;
        }
    }
    return {};
}

struct SoakCounts {
    long landings = 0, clears = 0, completions = 0, spinWraps = 0;
};

// Compares the states on either side of one played frame. A completion is counted per frame, not
// per event: a targetCount that stays at 0 for ten frames adds ten.
void countEvents(const GameState& before, const GameState& after, SoakCounts& counts) {
    counts.landings += before.pieceHeight == 1 && after.pieceHeight == 0 ? 1 : 0;
    // A frame that takes hitFlash from 1 to 2 is not counted; one that ends at 2 from any other
    // value is, even if it began at 2.
    counts.clears += after.hitFlash == 2 && before.hitFlash != 1 ? 1 : 0;
    counts.completions += after.targetCount == 0 ? 1 : 0;
    counts.spinWraps += after.decorSpin < before.decorSpin ? 1 : 0;
}

} // namespace

int runSoak(const SoakOptions& options) {
    auto state = std::make_unique<GameState>();
    auto before = std::make_unique<GameState>();
    initGameState(*state);
    // The player lives outside the loop and is not reset with the state, so its random sequence
    // runs on through every new context.
    RandomPlayer player{options.seed};
    SoakCounts counts;
    for (long frame = 1; frame <= options.frames; ++frame) {
        // Frames count from 1, so with K = 1000 the first restart comes just before frame 1000 is
        // played. It must precede the copy into before: otherwise a decorSpin set back by the
        // restart could be counted as a wrap.
        if (options.reinitEvery > 0 && frame % options.reinitEvery == 0) {
            initGameState(*state);
        }
        *before = *state;
        playRandomFrame(player, *state);
        countEvents(*before, *state, counts);
        // The second argument is true only when the run never restarts the context. A broken
        // invariant ends the run here, so the summary of counts is not printed.
        if (const char* broken = findBrokenInvariant(*state, options.reinitEvery == 0)) {
            std::printf("frame %ld: %s\n", frame, broken);
            return 1;
        }
    }
    std::printf(
        "frames %ld, landings %ld, clears %ld, frames with no Target left %ld, ornament wraps %ld, "
        "no broken invariant\n",
        options.frames, counts.landings, counts.clears, counts.completions, counts.spinWraps);
    return 0;
}

} // namespace zelvo

int main(int argc, char** argv) {
    using namespace zelvo;
    // Help is looked for first because parseOptions would refuse -h and --help as unknown options.
    if (cli::asksForHelp(argc, argv)) {
        return cli::printHelp(usage);
    }
    SoakOptions options;
    if (const std::string fault = parseOptions(argc, argv, options); !fault.empty()) {
        return cli::refuse(usage, fault);
    }
    return runSoak(options);
}
