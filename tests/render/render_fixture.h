// A real offscreen Mesa context with the scene initialised from flat-colour pictures, a quiet
// board, and probes that read back which picture a world point shows.
#pragma once

#include "assets/context_resources.h"
#include "game/game_state.h"
#include "tools/offscreen/offscreen_context.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace zelvo::testkit {

// Where a probed point lives: on the board (under the camera transform) or in eye space.
enum class Space { Board, Eye };

struct Point {
    double x, y, z;
};

constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }

// The world point at the centre of cell c, at height y above the slab's top.
Point cellCentre(CellIndex c, double y);

class RenderTest : public testing::Test {
protected:
    static constexpr int width = 640;
    static constexpr int height = 480;

    std::unique_ptr<GameState> owned = std::make_unique<GameState>();
    GameState& state = *owned;
    OffscreenContext offscreen;
    ContextResources textures; // of the fixture's context

    void SetUp() override;
    void TearDown() override;

    // An empty board but for one complete group at keepAliveGroup, so no new board is due;
    // no marks, no flash, and a block "in flight" in an empty layer: nothing spawns or falls.
    void quietBoard();
    void placeGroup(CellIndex centre);

    // Empties the decor models, so nothing stands in front of the board.
    void hideDecor();

    // One frame as the game draws it, finished so the pixels can be read.
    void frame();

    // One pass of the game's loop with no events: the frame as above, then the keyboard
    // controls.
    void loopPass();

    // The picture a point shows in the last frame: "A5", "B12", "untextured", "clear", or the
    // colour when it is none of these. Board points use the camera of the current state.
    std::string seenAt(Point point, Space space = Space::Board) const;

    // Writes the last frame to $ZELVO_TEST_SHOTS/<name>.png when that variable is set.
    void keepShot(const std::string& name) const;
};

// The group that keeps the board from being completed, away from every probe.
constexpr CellIndex keepAliveGroup = 70; // row 3, column 14

} // namespace zelvo::testkit
