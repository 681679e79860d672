// The one record that holds everything the game knows: the board and its layers, the falling
// block, the cursor, level progress, input bookkeeping and the camera.
#pragma once

#include "game/key_book.h"
#include "game/play_events.h"

#include <array>
#include <cstdint>

namespace zelvo {

constexpr int boardColumns = 28;
constexpr int boardRows = 28;
constexpr int boardCells = boardColumns * boardRows; // cells 1..784
constexpr int layerEntries = boardCells + 1;         // entries 0..784; entry 0 is hidden
constexpr int fallLayerCount = 10;                   // heights 1..10 above the landed layer
constexpr int spawnHeight = fallLayerCount;

// What an entry of a layer holds. Stored as plain int32 so that any value can sit in a layer.
using CellCode = std::int32_t;
constexpr CellCode Empty = 0;
constexpr CellCode SingleBlock = 1;
constexpr CellCode DoubleBlock = 2;
constexpr CellCode Target = 3;
constexpr CellCode RingBlock = 4;

using CellIndex = int;
using Layer = std::array<CellCode, layerEntries>;

struct Board {
    Layer landedLayer{};
    std::array<Layer, fallLayerCount> fallLayers{}; // fallLayers[h - 1] is height h
    Layer markLayer{};                              // 1 = floor tile drawn highlighted
};

// Height 0 is the landed layer, heights 1..10 the fall layers.
inline Layer& layerAtHeight(Board& board, int height) {
    return height == 0 ? board.landedLayer : board.fallLayers[height - 1];
}
inline const Layer& layerAtHeight(const Board& board, int height) {
    return height == 0 ? board.landedLayer : board.fallLayers[height - 1];
}

inline bool isLayerEntry(int entry) { return entry >= 0 && entry < layerEntries; }

struct GameState {
    Board board;
    int pieceHeight = 0;     // 1..10 while a block falls, 0 when none is in flight
    int pieceCell = 0;       // entry of the falling block in its layer
    int cursorCell = 0;      // the cell the player steers; 0..784
    float fallDelay = 20.0f; // a gravity step runs when fallTimer exceeds it
    int fallTimer = 0;       // frames since the last gravity step
    int targetCount = 0;     // Targets seen by the last board pass
    int level = 1;           // 1..4 choose the next layout; 0 chooses none
    int textureSet = 2;      // texture variant 1..4
    int regenPending = 0;    // 1 = deal a new board this frame and show the new-game panel
    int hitFlash = 0;        // 0 = no flash; 1..100 while the flash plank shows
    // The last board pass found no Target either, and no board has been dealt since: the same
    // completion goes on (at level 0 it repeats every frame until a level is chosen).
    bool completionRepeats = false;
    // Tallies of this game for the counter, from its first board.
    int squaresCleared = 0;
    int blocksLanded = 0;
    // The key-down table and its bookkeeping belong to the player, not to a rendering context:
    // a new context (F1) leaves both as they were.
    std::array<bool, keyCount> keys{};
    KeyBook keyBook;
    int inputTimer = 0;          // throttle shared by mouse, keys and left clicks
    bool responsiveKeys = false; // a key press acts in its first frame, then repeats as held
    // The player's pace of play, from the settings.
    int fallSpeed = 0;       // -2..2: each step takes fallSpeedStepFrames off a layer's frames
    int mouseSteps = 3;      // counted pointer movements per cell of steering, 1..5; 3 as designed
    float lastMouseX = 0.0f; // pointer position seen by the last steering check
    float lastMouseY = 0.0f;
    int clickMode = 1;         // 0, 1, 2 or 5; 5 arms the M key
    float cameraYaw = 0.0f;    // degrees about the vertical axis
    float cameraPitch = 30.0f; // degrees about the horizontal axis
    float cameraDistance = -42.0f;
    float decorSpin = 0.0f; // ornament angle, degrees
    bool isActive = true;   // frames are drawn only while set
    // The Pause key's hold on play: passes show the still picture and no frame of the game runs.
    bool paused = false;
    bool isFullscreen = false;
    std::uint32_t randomState = 1; // state of nextRandom; never seeded from outside
    PlayEvents events;             // what this frame did, for the sound
};

// Resets the per-context fields and deals the first board. Runs for every new rendering context.
void initGameState(GameState& state);

} // namespace zelvo
