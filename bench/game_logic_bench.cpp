// Cost of one frame of game logic: 784 cell rules, level check, spawn, gravity, mouse steering
// and the keyboard controls, on a board in play. Also counts heap allocations made by the frames.
#include "game/game_state.h"
#include "game/key_codes.h"
#include "game/logic_frame.h"

#include "allocation_counter.h"

#include <benchmark/benchmark.h>

namespace zelvo {

namespace {

GameState benchState;

void gameLogicFrame(benchmark::State& run) {
    initGameState(benchState);
    benchState.keys[keyLeft] = true; // a held key keeps the controls busy
    int frame = 0;
    const long allocationsBefore = heapAllocationCount();
    for (auto _ : run) {
        ++frame;
        runLogicFrame(benchState, 640 + (frame & 63), 360 - (frame & 31));
        benchmark::DoNotOptimize(benchState.board.landedLayer.data());
    }
    run.counters["allocations_per_frame"] =
        static_cast<double>(heapAllocationCount() - allocationsBefore) /
        static_cast<double>(frame == 0 ? 1 : frame);
    run.counters["state_bytes"] = static_cast<double>(sizeof(GameState));
}
BENCHMARK(gameLogicFrame);

} // namespace
} // namespace zelvo

BENCHMARK_MAIN();
