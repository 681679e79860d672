// The frame drawn and the frame played without drawing are one sequence: random input through
// both leaves the same state after every frame.
#include "render_fixture.h"

#include "game/frame_sequence.h"
#include "game/logic_frame.h"
#include "render/draw_frame.h"
#include "tools/soak/random_player.h"

#include <memory>

namespace zelvo::testkit {

namespace {

// The game's loop on the fixture's context, its input from a random player.
class RandomDrawnLoop final : public LoopHost {
public:
    // Keeps a reference to the context, so the context must outlive the loop; the player is a
    // separate one that starts from the given seed.
    RandomDrawnLoop(std::uint64_t seed, OffscreenContext& offscreen,
                    const ContextResources& textures)
        : player{seed}, offscreen(offscreen), scene(textures) {}

    PointerPosition pointerPosition() override { return {player.pointerX, player.pointerY}; }
    void showErrorBox(const char*, const char*) override {}
    // Advances the player by one step per call. The test advances its own player once per frame,
    // so the two input streams stay in step only if each loop pass calls this exactly once.
    bool applyEvents(GameState& state) override {
        changeRandomInput(player, state);
        return true;
    }
    FrameDrawing* drawing() override { return &scene; }
    void present() override { finishOffscreenFrame(offscreen); }

private:
    RandomPlayer player;
    OffscreenContext& offscreen;
    SceneDrawing scene;
};

// The first field that differs, or null.
const char* firstDifference(const GameState& a, const GameState& b) {
    struct Check {
        const char* name;
        bool same;
    };
    // Every comparison is made before the search, and the order of the rows decides which name is
    // reported when several fields differ. Values are compared exactly, with no tolerance for
    // floats. A field of the state that has no row here can drift unnoticed, so a new field needs
    // its own.
    const Check checks[] = {
        {"landedLayer", a.board.landedLayer == b.board.landedLayer},
        {"fallLayers", a.board.fallLayers == b.board.fallLayers},
        {"markLayer", a.board.markLayer == b.board.markLayer},
        {"piece", a.pieceHeight == b.pieceHeight && a.pieceCell == b.pieceCell},
        {"cursorCell", a.cursorCell == b.cursorCell},
        {"fall", a.fallDelay == b.fallDelay && a.fallTimer == b.fallTimer},
        {"targetCount", a.targetCount == b.targetCount},
        {"level", a.level == b.level && a.regenPending == b.regenPending},
        {"textureSet", a.textureSet == b.textureSet},
        {"hitFlash", a.hitFlash == b.hitFlash},
        {"keys", a.keys == b.keys},
        {"input", a.inputTimer == b.inputTimer && a.clickMode == b.clickMode},
        {"mouse", a.lastMouseX == b.lastMouseX && a.lastMouseY == b.lastMouseY},
        {"camera", a.cameraYaw == b.cameraYaw && a.cameraPitch == b.cameraPitch &&
                       a.cameraDistance == b.cameraDistance},
        {"decorSpin", a.decorSpin == b.decorSpin},
        {"randomState", a.randomState == b.randomState},
        {"events", a.events.count == b.events.count && a.events.list == b.events.list &&
                       a.events.dropped == b.events.dropped},
    };
    for (const Check& check : checks) {
        if (!check.same) {
            return check.name;
        }
    }
    return nullptr;
}

using FramePathsTest = RenderTest;

TEST_F(FramePathsTest, DrawnAndLogicOnlyFramesKeepTheSameState) {
    for (std::uint64_t seed : {20261218u, 5u}) {
        initGameState(state);
        // Copied after initGameState, so both runs start from the same board and the same
        // randomState.
        const auto logicOnly = std::make_unique<GameState>(state);
        RandomDrawnLoop drawn(seed, offscreen, textures);
        RandomPlayer player{seed};
        int landings = 0;
        for (int frame = 1; frame <= 700; ++frame) {
            const int heightBefore = state.pieceHeight;
            runLoopPass(state, drawn);
            // Same order as a played frame needs: the input changes first, then the frame runs
            // with the pointer position that change left behind.
            changeRandomInput(player, *logicOnly);
            runLogicFrame(*logicOnly, player.pointerX, player.pointerY);
            // A landing is a piece going from height 1 to 0 within one drawn frame, which is why
            // the height is read before the pass.
            landings += heightBefore == 1 && state.pieceHeight == 0 ? 1 : 0;
            const char* differs = firstDifference(state, *logicOnly);
            // Stops at the first differing frame, as later differences would only follow from it.
            // The name is streamed only on failure, when it is not null.
            ASSERT_EQ(differs, nullptr) << differs << " after frame " << frame << ", seed " << seed;
        }
        // Without landings the two states could agree just because little happened, so each seed
        // must bring at least two in its 700 frames.
        EXPECT_GE(landings, 2) << "the random player should really play";
    }
}

} // namespace

} // namespace zelvo::testkit
