// 3D Zelvo: drop blocks on the board, close the rings, clear the Targets.
#include "app/frame_loop.h"
#include "app/game_arguments.h"
#include "app/process_heap.h"

namespace {

// The whole game lives in this one record for the whole run.
zelvo::GameState gameState;

} // namespace

int main(int argc, char** argv) {
    zelvo::GameArguments arguments;
    if (const int status = zelvo::readGameArguments(argc, argv, arguments); status >= 0) {
        return status;
    }
    zelvo::keepHeapForRenderer();
    return zelvo::runGame(gameState, arguments);
}
