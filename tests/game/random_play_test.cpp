// Long random play: whatever keys, clicks and pointer moves arrive, nothing leaves its layer and
// the state keeps its shape. Run under the sanitizers, this is the proof that no input can make
// the rules read or write outside the board.
#include "game_fixture.h"

#include "game/key_codes.h"
#include "game/left_click.h"
#include "game/logic_frame.h"

#include <random>

namespace zelvo::testing {
namespace {

constexpr int controlKeys[] = {keyOf('Y'), keyOf('O'), keyOf('P'), keyOf('I'), keyOf('K'),
                               keyLeft,    keyRight,   keyUp,      keyDown,    keyOf('T'),
                               keyOf('D'), keyOf('M'), keyOf('N'), keyOf('1'), keyOf('2'),
                               keyOf('3'), keyOf('4')};

struct RandomPlayer {
    std::mt19937 random;
    int pointerX = 640;
    int pointerY = 360;

    explicit RandomPlayer(unsigned seed) : random(seed) {}

    int roll(int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); }

    // Presses and releases keys now and then, clicks, and wanders the pointer.
    void play(GameState& state) {
        if (roll(4) == 0) {
            const int key = controlKeys[roll(std::size(controlKeys))];
            state.keys[key] = !state.keys[key];
        }
        if (roll(50) == 0) {
            countLeftClick(state);
        }
        pointerX += roll(41) - 20;
        pointerY += roll(41) - 20;
        // Keep the fall speed in a range where blocks still land now and then.
        if (state.fallDelay < -5.0f || state.fallDelay > 40.0f) {
            state.fallDelay = 5.0f;
        }
        runLogicFrame(state, pointerX, pointerY);
    }
};

int nonZeroFallEntries(const GameState& state) {
    int n = 0;
    for (const Layer& layer : state.board.fallLayers) {
        for (CellCode v : layer) {
            n += v != Empty ? 1 : 0;
        }
    }
    return n;
}

void expectShape(const GameState& state, int frame) {
    ASSERT_GE(state.cursorCell, 0) << "frame " << frame;
    ASSERT_LE(state.cursorCell, boardCells) << "frame " << frame;
    ASSERT_GE(state.pieceHeight, 0) << "frame " << frame;
    ASSERT_LE(state.pieceHeight, fallLayerCount) << "frame " << frame;
    ASSERT_TRUE(isLayerEntry(state.pieceCell)) << "frame " << frame;
    if (state.pieceHeight > 0) {
        const CellCode piece = layerAtHeight(state.board, state.pieceHeight)[state.pieceCell];
        ASSERT_TRUE(piece == SingleBlock || piece == DoubleBlock) << "frame " << frame;
    }
    for (CellCode v : state.board.landedLayer) {
        ASSERT_TRUE(v >= Empty && v <= RingBlock) << "frame " << frame;
    }
}

TEST(RandomPlayTest, LongRandomInputKeepsEveryInvariant) {
    auto state = std::make_unique<GameState>();
    initGameState(*state);
    RandomPlayer player(20261218);
    int landings = 0;
    for (int frame = 1; frame <= 60000; ++frame) {
        const int heightBefore = state->pieceHeight;
        player.play(*state);
        landings += heightBefore == 1 && state->pieceHeight == 0 ? 1 : 0;
        expectShape(*state, frame);
        ASSERT_LE(nonZeroFallEntries(*state), 1) << "frame " << frame;
        if (HasFatalFailure()) {
            return;
        }
    }
    EXPECT_GT(landings, 100) << "the random player should actually play";
}

TEST(RandomPlayTest, ANewContextMidFlightLeavesAStaleBlockButStaysInBounds) {
    auto state = std::make_unique<GameState>();
    initGameState(*state);
    RandomPlayer player(7);
    for (int frame = 1; frame <= 30000; ++frame) {
        if (frame % 997 == 0) {
            initGameState(*state); // what the fullscreen toggle does
        }
        player.play(*state);
        expectShape(*state, frame);
        if (HasFatalFailure()) {
            return;
        }
    }
}

TEST(RandomPlayTest, SameInputGivesTheSameGame) {
    auto first = std::make_unique<GameState>();
    auto second = std::make_unique<GameState>();
    initGameState(*first);
    initGameState(*second);
    RandomPlayer a(99);
    RandomPlayer b(99);
    for (int frame = 0; frame < 5000; ++frame) {
        a.play(*first);
        b.play(*second);
    }
    EXPECT_EQ(first->board.landedLayer, second->board.landedLayer);
    EXPECT_EQ(first->cursorCell, second->cursorCell);
    EXPECT_EQ(first->level, second->level);
    EXPECT_EQ(first->randomState, second->randomState);
}

} // namespace
} // namespace zelvo::testing
