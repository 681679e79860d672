// A new game with no level chosen, and the board then cleared: the completion repeats in every
// frame until a level is chosen. Played frame by frame as the game loop plays them, with the
// keys held as a player holds them, and every frame read back.
#include "render_fixture.h"

#include "game/key_codes.h"

#include <cstdio>
#include <vector>

namespace zelvo::testkit {
namespace {

class CompletionRepeat : public RenderTest {
protected:
    void play(int frames) {
        for (int i = 0; i < frames; ++i) {
            loopPass();
        }
    }
    // Holds a key until its control has acted once, then lets go.
    void pressUntilActed(int key, int threshold) {
        state.inputTimer = 0;
        state.keys[key] = true;
        play(threshold + 1);
        state.keys[key] = false;
        play(1);
    }
    // Lands a block on the Target at the centre of the last group: the next pass clears it.
    void landOnTheLastTarget() {
        state.pieceHeight = 1;
        state.pieceCell = keepAliveGroup;
        layerAtHeight(state.board, 1)[keepAliveGroup] = SingleBlock;
        state.fallDelay = 0.0f;
        play(1);
        state.fallDelay = 1.0e9f; // the next block stays up where it spawns
    }
};

double changedShare(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    std::size_t changed = 0;
    for (std::size_t i = 0; i + 3 < a.size(); i += 4) {
        changed += (a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2]) ? 1 : 0;
    }
    return double(changed) / double(a.size() / 4);
}

TEST_F(CompletionRepeat, AtLevelZeroTheColoursSwapOnceAndTheScreenHoldsStill) {
    state.textureSet = 2;
    pressUntilActed(keyOf('D'), 8); // the panel: a new game, no level chosen
    pressUntilActed(keyOf('D'), 8); // withdrawn: level 0 stays
    ASSERT_EQ(state.level, 0);
    ASSERT_EQ(state.regenPending, 0);
    landOnTheLastTarget();
    play(1); // the pass that clears the last group completes the level
    ASSERT_EQ(state.targetCount, 0);
    EXPECT_EQ(state.textureSet, 1) << "the completion swaps the colours";
    play(1); // the first frame in the new colours

    std::vector<std::uint8_t> previous = offscreen.rgba;
    double worst = 0.0;
    for (int i = 0; i < 30; ++i) {
        play(1);
        EXPECT_EQ(state.textureSet, 1) << "frame " << i << " of the repeating completion";
        EXPECT_EQ(state.regenPending, 1) << "the panel stays";
        EXPECT_EQ(state.level, 0);
        worst = std::max(worst, changedShare(previous, offscreen.rgba));
        previous = offscreen.rgba;
    }
    std::printf("most pixels changed from one frame to the next: %.1f %%\n", 100.0 * worst);
    EXPECT_LT(worst, 0.05) << "the screen flashes";

    pressUntilActed(keyOf('2'), 4); // a level chosen: the next board is that level's successor
    EXPECT_EQ(state.level, 3);
    EXPECT_EQ(state.regenPending, 0);
    EXPECT_EQ(state.textureSet, 1) << "still the one completion";
}

} // namespace
} // namespace zelvo::testkit
