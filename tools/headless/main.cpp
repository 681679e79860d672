// Plays the game without a window, for replays, tests, benchmarks and screenshots.
#include "app/process_heap.h"
#include "tools/headless/headless_run.h"

int main(int argc, char** argv) {
    zelvo::keepHeapForRenderer();
    return zelvo::runHeadlessCommand(argc, argv);
}
