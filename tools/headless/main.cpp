// Plays the game without a window, for replays, tests, benchmarks and screenshots.
#include "tools/headless/headless_run.h"

int main(int argc, char** argv) { return zelvo::runHeadlessCommand(argc, argv); }
