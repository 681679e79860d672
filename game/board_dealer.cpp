#include "game/board_dealer.h"

#include "game/random_source.h"

namespace zelvo {

void placeTargetGroup(Layer& layer, int centre) {
    layer[centre] = Target;
    for (int offset : ringOffsets) {
        layer[centre + offset] = RingBlock;
    }
}

// Clearing and placing share one walk: entry k is cleared at step k, so whatever an earlier step
// placed above k is erased again when the walk gets there. That is what thins the layouts out.
void dealBoard(GameState& state, const BoardLayout& layout) {
    Layer& layer = state.board.landedLayer;
    int obstacleCounter = 0;
    int groupCounter = 0;
    for (int k = 0; k < layerEntries; ++k) {
        ++obstacleCounter;
        ++groupCounter;
        layer[k] = Empty;
        if (obstacleCounter > layout.obstacleThreshold) {
            const int entry = nextRandom(state) % boardCells;
            layer[entry] = DoubleBlock;
            obstacleCounter = entry; // the counter takes the entry number, not zero
        }
        if (groupCounter > layout.groupThreshold) {
            groupCounter = 0;
            const int centre = nextRandom(state) % boardCells;
            if (centre >= layout.lowestCentre && centre <= highestCentre) {
                placeTargetGroup(layer, centre);
            }
        }
    }
}

} // namespace zelvo
