// 3D Zelvo: drop blocks on the board, close the rings, clear the Targets.
#include "app/frame_loop.h"
#include "app/game_arguments.h"
#include "app/process_heap.h"

#include <memory>

int main(int argc, char** argv) {
    zelvo::GameArguments arguments;
    if (const int status = zelvo::readGameArguments(argc, argv, arguments); status >= 0) {
        return status;
    }
    zelvo::keepHeapForRenderer();
    // The whole game lives in this one record for the whole run.
    const auto state = std::make_unique<zelvo::GameState>();
    return zelvo::runGame(*state, arguments);
}
