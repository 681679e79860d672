// 3D Zelvo: drop blocks on the board, close the rings, clear the Targets.
#include "app/frame_loop.h"
#include "app/process_heap.h"

namespace {

// The whole game lives in this one record for the whole run.
zelvo::GameState gameState;

} // namespace

int main() {
    zelvo::keepHeapForRenderer();
    return zelvo::runGame(gameState);
}
