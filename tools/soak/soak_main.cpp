// zelvo3d-soak: plays the game's rules for many frames with random input and checks the state
// after every frame. Prints what happened; exits 1 at the first broken invariant.
#include "game/pointer_source.h"
#include "game/state_invariants.h"
#include "random_player.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace zelvo {

PointerPosition readPointerPosition() { return {0, 0}; } // the soak passes the pointer itself

namespace {

struct SoakOptions {
    long frames = 1000000;
    std::uint64_t seed = 20261218;
    long reinitEvery = 0; // 0: never start a new context
};

bool parseOptions(int argc, char** argv, SoakOptions& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const long value = std::strtol(argv[i + 1], nullptr, 10);
        if (std::strcmp(argv[i], "--frames") == 0 && value > 0) {
            options.frames = value;
        } else if (std::strcmp(argv[i], "--seed") == 0 && value > 0) {
            options.seed = static_cast<std::uint64_t>(value);
        } else if (std::strcmp(argv[i], "--reinit-every") == 0 && value >= 0) {
            options.reinitEvery = value;
        } else {
            return false;
        }
    }
    return argc % 2 == 1;
}

struct SoakCounts {
    long landings = 0, clears = 0, completions = 0, spinWraps = 0;
};

void countEvents(const GameState& before, const GameState& after, SoakCounts& counts) {
    counts.landings += before.pieceHeight == 1 && after.pieceHeight == 0 ? 1 : 0;
    counts.clears += after.hitFlash == 2 && before.hitFlash != 1 ? 1 : 0;
    counts.completions += after.targetCount == 0 ? 1 : 0;
    counts.spinWraps += after.decorSpin < before.decorSpin ? 1 : 0;
}

} // namespace

int runSoak(const SoakOptions& options) {
    auto state = std::make_unique<GameState>();
    auto before = std::make_unique<GameState>();
    initGameState(*state);
    RandomPlayer player{options.seed};
    SoakCounts counts;
    for (long frame = 1; frame <= options.frames; ++frame) {
        if (options.reinitEvery > 0 && frame % options.reinitEvery == 0) {
            initGameState(*state);
        }
        *before = *state;
        playRandomFrame(player, *state);
        countEvents(*before, *state, counts);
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
    zelvo::SoakOptions options;
    if (!zelvo::parseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: zelvo3d-soak [--frames N] [--seed S] [--reinit-every K]\n");
        return 2;
    }
    return zelvo::runSoak(options);
}
