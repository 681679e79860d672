// 3D Zelvo: drop blocks on the board, close the rings, clear the Targets.
#include "frame_loop.h"

namespace {

// The whole game lives in this one record for the whole run.
zelvo::GameState gameState;

} // namespace

int main() { return zelvo::runGame(gameState); }
