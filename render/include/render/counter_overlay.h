// The counter: the level, the targets left on this board, the squares cleared and the blocks
// landed, on two lines in the top-left corner above the title and the key help, where no part of
// the board reaches at 4:3, 16:9 or 21:9 (from the camera's start). Its letters grow with the
// drawable's height, from 14 px at 480 rows and 20 px at 720 (capitals of 14 pixels) to the atlas's
// largest.
#pragma once

#include "render/render_options.h"

#include "assets/context_resources.h"
#include "game/game_state.h"

#include <array>
#include <span>

namespace zelvo {

constexpr int counterLineCount = 2;

struct CounterLayout {
    int pixelSize;                             // a size the atlas holds
    int plateX, plateY, plateHeight;           // the opaque plate behind the lines, as wide as
                                               // the longer line and its margins
    int lineX;                                 // the lines' left edge
    std::array<int, counterLineCount> lineTop; // each line box's top
};

// Where the counter stands in a drawable this many pixels high.
CounterLayout counterLayout(int height);

// Line 0 or 1 of the counter as drawn, e.g. "Level 3 · Targets left 8"; text must hold at least
// 96 bytes. Returns its length.
int counterLine(const GameState& state, TextLanguage language, int line, std::span<char> text);

// Draws the counter over the finished picture.
void drawCounter(const GameState& state, const ContextResources& resources, TextLanguage language);

constexpr float counterInk[3] = {1.0f, 0.93f, 0.72f};
constexpr float counterPlate[3] = {0.06f, 0.05f, 0.16f};

} // namespace zelvo
