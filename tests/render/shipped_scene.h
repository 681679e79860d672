// The game's scene from its shipped pictures and meshes on a real offscreen Mesa context of any
// size, for checks of what a player sees. The programs that use it run in the source folder.
#pragma once

#include "game/game_state.h"
#include "render/render_options.h"
#include "tools/offscreen/offscreen_context.h"

#include <cstdint>
#include <vector>

namespace zelvo::testkit {

// Opens the context, sets the view for its size and runs initScene. False when Mesa refuses.
bool openShippedScene(OffscreenContext& offscreen, GameState& state, int width, int height);

// Plays frames as the frame loop does and finishes the last, so its pixels can be read.
void playFrames(OffscreenContext& offscreen, GameState& state, const RenderOptions& options,
                int frames);

struct Rgb8 {
    std::uint8_t r, g, b;
    bool operator==(const Rgb8&) const = default;
};

// Pixel i of the last frame, bottom row first.
Rgb8 pixelAt(const OffscreenContext& offscreen, std::size_t i);

// Every pixel of the last frame read back, row by row as pixelAt counts them.
std::vector<Rgb8> framePixels(const OffscreenContext& offscreen);

} // namespace zelvo::testkit
