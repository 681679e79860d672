// The key-down table's bookkeeping belongs to one game: two games in one process never share a
// tap or a hold, a new rendering context keeps them, and every runner's loop pass applies the
// releases held back for taps at the same place.
#include "game_fixture.h"

#include "game/frame_sequence.h"
#include "game/key_codes.h"
#include "game/key_state.h"

#include <array>

namespace zelvo::testkit {
namespace {

using KeyStateTest = GameTest;

TEST_F(KeyStateTest, TwoGamesNeverShareATapOrAHold) {
    const auto other = std::make_unique<GameState>();

    // A tap in one game holds back no release in the other.
    pressKey(state, keyOf('Y'));
    finishKeyFrame(state); // held over a frame
    pressKey(*other, keyOf('Y'));
    releaseKey(state, keyOf('Y'));
    EXPECT_FALSE(state.keys[keyOf('Y')]) << "a key held over a frame lets go at once";
    EXPECT_TRUE(other->keys[keyOf('Y')]);

    // A pad holding a key in one game keeps nothing down in the other.
    pressKey(state, keyLeft, padSource(0));
    pressKey(*other, keyLeft);
    finishKeyFrame(*other);
    releaseKey(*other, keyLeft);
    EXPECT_FALSE(other->keys[keyLeft]) << "no one holds it in this game";
    EXPECT_TRUE(state.keys[keyLeft]);
}

// F1 makes a new context, and the game state is set up again for it: what was held stays
// held, by the same sources.
TEST_F(KeyStateTest, ANewContextKeepsTheKeysAndWhoHoldsThem) {
    pressKey(state, keyLeft, padSource(0));
    pressKey(state, keyUp);
    finishKeyFrame(state);
    initGameState(state);
    EXPECT_TRUE(state.keys[keyLeft]);
    EXPECT_TRUE(state.keys[keyUp]);
    pressKey(state, keyLeft);
    releaseKey(state, keyLeft);
    EXPECT_TRUE(state.keys[keyLeft]) << "the pad still holds it";
    releaseKey(state, keyLeft, padSource(0));
    EXPECT_FALSE(state.keys[keyLeft]);
}

// Taps the given key, down and up in one batch, in the first pass only.
class TappingHost final : public LoopHost {
public:
    explicit TappingHost(int key) : key(key) {}
    int toggles = 0;

    PointerPosition pointerPosition() override { return {0, 0}; }
    void showErrorBox(const char*, const char*) override {}
    bool applyEvents(GameState& state) override {
        if (passes++ == 0) {
            pressKey(state, key);
            releaseKey(state, key);
        }
        return true;
    }
    bool toggleFullscreen(GameState&) override {
        ++toggles;
        return true;
    }

private:
    int key;
    int passes = 0;
};

TEST_F(KeyStateTest, AKeyTappedInOneBatchCountsForOnePassOnly) {
    struct Case {
        const char* what;
        int key;
        PassOutcome firstPass;
        int toggles;
        int textureSet;
    };
    const std::array<Case, 4> cases{{
        {"Escape quits", keyEscape, PassOutcome::quit, 0, 2},
        {"F1 switches the window once", keyF1, PassOutcome::next, 1, 2},
        {"Y changes the texture set once", keyOf('Y'), PassOutcome::next, 0, 3},
        {"a key with no control does nothing", keyOf('Q'), PassOutcome::next, 0, 2},
    }};
    for (const Case& c : cases) {
        const auto game = std::make_unique<GameState>();
        initGameState(*game); // a dealt board, so no completion swaps the textures
        game->inputTimer = 8; // the next use of any key acts
        TappingHost host(c.key);
        EXPECT_EQ(runLoopPass(*game, host), c.firstPass) << c.what;
        EXPECT_FALSE(game->keys[c.key]) << c.what << ": the release applies after the pass";
        for (int pass = 0; pass < 20; ++pass) {
            EXPECT_EQ(runLoopPass(*game, host), PassOutcome::next) << c.what;
        }
        EXPECT_EQ(host.toggles, c.toggles) << c.what;
        EXPECT_EQ(game->textureSet, c.textureSet) << c.what;
    }
}

} // namespace
} // namespace zelvo::testkit
