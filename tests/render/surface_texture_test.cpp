// Every surface shows the picture its texture variant names, read back from real pixels.
#include "render_fixture.h"

#include <array>
#include <string>

namespace zelvo::testkit {

namespace {

// Rows and columns count from 1, as cells do: with 28 columns, cellAt(5, 2) is 4 * 28 + 2 = 114
// and cellAt(28, 28) is 784.
constexpr CellIndex cellAt(int row, int column) { return boardColumns * (row - 1) + column; }

constexpr CellIndex evenTile = cellAt(5, 2); // 5 x 2 is even
constexpr CellIndex oddTile = cellAt(5, 3);
constexpr CellIndex markedTile = cellAt(7, 3); // odd product, but marked
constexpr CellIndex single = cellAt(23, 4);
constexpr CellIndex doubled = cellAt(23, 8);
constexpr CellIndex target = cellAt(23, 12);
// One row nearer the viewer in the same column: cell 628 in row 23 gives 656 in row 24.
constexpr CellIndex ringInFront = target + 28;
constexpr int pieceLayer = 3;
constexpr CellIndex fallingSingle = cellAt(12, 26);
constexpr CellIndex fallingDouble = cellAt(16, 26);

// The top face of a ring block turned 45 degrees about its cell's edge at y = 0, z = 0.
Point tiltedTop(CellIndex c) {
    const Point corner = cellCentre(c, 0.0);
    // The upright face has its centre at y = 1, z = 0.5 from the far edge. Turned by 45 degrees
    // that becomes y = (1 - 0.5) * 0.7071 = 0.354 and z = (1 + 0.5) * 0.7071 = 1.06. Subtracting
    // 0.5 first goes from the cell's centre to that edge.
    return {corner.x, 0.354, corner.z - 0.5 + 1.06};
}

struct Probe {
    const char* surface;
    Point point;
    Space space;
    std::array<const char*, 4> bySet; // textureSet 1, 2, 3, 4
};

// picture/1.bmp is uploaded twice; the backdrop's set 1 texture is the second upload.
const std::array<Probe, 20> probes{{
    {"slab top", {-8.0, 0.0, 14.2}, Space::Board, {"A2", "A7", "B2", "B7"}},
    {"slab side", {-8.0, -0.3, 14.4}, Space::Board, {"A3", "A7", "B3", "B7"}},
    {"odd tile", cellCentre(oddTile, 0.1), Space::Board, {"A5", "A12", "B5", "B12"}},
    {"even tile", cellCentre(evenTile, 0.1), Space::Board, {"A12", "A5", "B12", "B5"}},
    {"marked tile", cellCentre(markedTile, 0.1), Space::Board, {"A6", "A6", "B6", "B6"}},
    {"SingleBlock", cellCentre(single, 1.0), Space::Board, {"A10", "A8", "B10", "B8"}},
    {"DoubleBlock", cellCentre(doubled, 2.0), Space::Board, {"A3", "A9", "B3", "B9"}},
    {"Target post", cellCentre(target, 0.5), Space::Board, {"A5", "A7", "B5", "B7"}},
    {"RingBlock", tiltedTop(ringInFront), Space::Board, {"A10", "A8", "B10", "B8"}},
    {"falling single",
     cellCentre(fallingSingle, pieceLayer + 1.0),
     Space::Board,
     {"A3", "A9", "B3", "B9"}},
    {"falling double",
     cellCentre(fallingDouble, pieceLayer + 2.0),
     Space::Board,
     {"A3", "A9", "B3", "B9"}},
    {"title text", {0.0, 0.9, -4.0}, Space::Eye, {"A11", "A11", "B11", "B11"}},
    {"key-help text", {-2.4, 0.9, -6.0}, Space::Eye, {"A11", "A11", "B11", "B11"}},
    {"control-hint text", {2.0, -0.6, -7.0}, Space::Eye, {"A11", "A11", "B11", "B11"}},
    {"ornament", {3.0, 1.9, -9.0}, Space::Eye, {"A11", "A11", "B11", "B11"}},
    {"backdrop", {-40.0, 30.0, -90.5}, Space::Eye, {"A1", "A9", "B1", "B9"}},
    {"flash plank", {0.0, -5.9, -19.0}, Space::Eye, {"A2", "A4", "B2", "B4"}},
    {"new-game panel", {0.6, 0.6, -4.5}, Space::Eye, {"A3", "A8", "B3", "B8"}},
    {"new-game text", {0.0, 0.2, -4.0}, Space::Eye, {"A11", "A11", "B11", "B11"}},
    {"slab top, right", {14.2, 0.0, 0.0}, Space::Board, {"A2", "A7", "B2", "B7"}},
}};

class SurfaceTextureTest : public RenderTest, public testing::WithParamInterface<int> {
protected:
    // One of every surface on screen at once, overlays included.
    void everySurface() {
        Layer& landed = state.board.landedLayer;
        // The product 7 * 3 is odd, so without the mark set 1 would show picture 5 here instead of
        // 6.
        state.board.markLayer[markedTile] = 1;
        landed[single] = SingleBlock;
        landed[doubled] = DoubleBlock;
        placeGroup(target);
        // Has to name the layer filled below, since the other fall layers are not drawn. The tops
        // then lie at 3 + 1 = 4 and 3 + 2 = 5, where the probes look.
        state.pieceHeight = pieceLayer;
        layerAtHeight(state.board, pieceLayer)[fallingSingle] = SingleBlock;
        layerAtHeight(state.board, pieceLayer)[fallingDouble] = DoubleBlock;
        state.hitFlash = 1;
        state.regenPending = 1;
    }
};

TEST_P(SurfaceTextureTest, EverySurfaceShowsThePictureOfItsVariant) {
    const int set = GetParam();
    everySurface();
    state.textureSet = set;
    frame();
    keepShot("every-surface-set" + std::to_string(set));
    for (const Probe& probe : probes) {
        // Sets count from 1 and bySet from 0: set 3 reads entry 2, which for the odd tile is "B5".
        EXPECT_EQ(seenAt(probe.point, probe.space), probe.bySet[static_cast<std::size_t>(set - 1)])
            << probe.surface << " under textureSet " << set;
    }
}

INSTANTIATE_TEST_SUITE_P(TextureSets, SurfaceTextureTest, testing::Values(1, 2, 3, 4));

// The variants 1 and 3 differ only in the folder: every surface keeps its picture number.
TEST_F(RenderTest, VariantThreeKeepsTheNumbersOfVariantOneFromTheOtherFolder) {
    // Put back before the second frame, so both sets are drawn from the same state even if a frame
    // alters it.
    const GameState start = state;
    std::array<std::string, probes.size()> seenInSet1;
    state.textureSet = 1;
    frame();
    for (std::size_t i = 0; i < probes.size(); ++i) {
        seenInSet1[i] = seenAt(probes[i].point, probes[i].space);
    }
    state = start;
    state.textureSet = 3;
    frame();
    for (std::size_t i = 0; i < probes.size(); ++i) {
        const std::string seen = seenAt(probes[i].point, probes[i].space);
        // Without the blocks and overlays some probes hit another surface than the one they are
        // named for; that doesn't matter, as only the two sets are compared. Points reading
        // "untextured", "clear" or a bare colour have no folder letter and are skipped.
        if (seenInSet1[i].front() == 'A') {
            std::string fromOtherFolder = seenInSet1[i];
            fromOtherFolder.front() = 'B';
            EXPECT_EQ(seen, fromOtherFolder) << probes[i].surface;
        }
    }
}

// On an empty board a tile takes the odd picture only where row and column are both odd.
TEST_F(RenderTest, OneTileInFourShowsTheOddPicture) {
    hideDecor();
    state.textureSet = 1;
    frame();
    keepShot("tiles");
    // Picks out the 5 x 5 cells around the kept group, whose blocks may hide tiles. Subtracting 1
    // before dividing keeps column 28 in its own row: cell 70 gives 69 / 28 + 1 = 3 and 69 % 28 +
    // 1 = 14.
    const auto nearGroup = [](int row, int column) {
        const int groupRow = (keepAliveGroup - 1) / boardColumns + 1;
        const int groupColumn = (keepAliveGroup - 1) % boardColumns + 1;
        return std::abs(row - groupRow) <= 2 && std::abs(column - groupColumn) <= 2;
    };
    int odd = 0;
    int oddHidden = 0;
    for (int row = 1; row <= boardRows; ++row) {
        for (int column = 1; column <= boardColumns; ++column) {
            const bool isOdd = (row * column) % 2 == 1;
            if (nearGroup(row, column)) {
                oddHidden += isOdd ? 1 : 0;
                continue;
            }
            const std::string seen = seenAt(cellCentre(cellAt(row, column), 0.1));
            EXPECT_EQ(seen, isOdd ? "A5" : "A12") << "row " << row << ", column " << column;
            odd += seen == "A5" ? 1 : 0;
        }
    }
    // Half the rows times half the columns is 14 * 14 = 196. The skipped square, rows 1 to 5 and
    // columns 12 to 16, holds 3 * 2 = 6 odd tiles, so 190 have to be seen.
    EXPECT_EQ(odd + oddHidden, 196);
}

// Blocks stand where their cells are: cell 1 at the far left corner, 784 at the near right.
TEST_F(RenderTest, CellsStandAtTheirPlacesOnTheBoard) {
    // The four corners, cell 435 at row 16, column 15, and cell 365 on the left edge. The last two
    // have no partner in the list with row and column exchanged, so a board drawn with its axes
    // swapped would miss them.
    constexpr std::array<CellIndex, 6> cells{1, 28, 435, 757, 784, cellAt(14, 1)};
    for (const CellIndex c : cells) {
        state.board.landedLayer[c] = SingleBlock;
    }
    state.textureSet = 2;
    frame();
    for (const CellIndex c : cells) {
        EXPECT_EQ(seenAt(cellCentre(c, 1.0)), "A8") << "cell " << c;
    }
}

// Of the ten fall layers only the one pieceHeight names is drawn, whatever the others hold.
TEST_F(RenderTest, OnlyTheLayerOfTheFallingBlockIsDrawn) {
    // Gives each layer a column of its own in row 24, from column 3 for layer 1 to column 12 for
    // layer 10, so that every block has its own point to probe.
    const auto blockOfLayer = [](int height) { return cellAt(24, 2 + height); };
    for (int h = 1; h <= fallLayerCount; ++h) {
        layerAtHeight(state.board, h)[blockOfLayer(h)] = SingleBlock;
    }
    state.textureSet = 1;
    const GameState start = state;
    std::array<std::string, fallLayerCount + 1> withoutPiece;
    // With no layer named, the frame records what lies behind each block's top. Slot 0 of the
    // array stays unused, as layers count from 1.
    state.pieceHeight = 0;
    frame();
    for (int h = 1; h <= fallLayerCount; ++h) {
        withoutPiece[static_cast<std::size_t>(h)] = seenAt(cellCentre(blockOfLayer(h), h + 1.0));
    }
    for (int drawn = 1; drawn <= fallLayerCount; ++drawn) {
        state = start;
        state.pieceHeight = drawn;
        frame();
        for (int h = 1; h <= fallLayerCount; ++h) {
            // A block's top lies at h + 1, so with pieceHeight 3 only the probe at height 4 may
            // read A3 as a block; the rest must match the recorded background.
            const std::string expected =
                h == drawn ? std::string("A3") : withoutPiece[static_cast<std::size_t>(h)];
            EXPECT_EQ(seenAt(cellCentre(blockOfLayer(h), h + 1.0)), expected)
                << "layer " << h << " with pieceHeight " << drawn;
        }
    }
}

} // namespace

} // namespace zelvo::testkit
