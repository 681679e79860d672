// The surface motifs the pictures are made of. Each paints one whole canvas.
#pragma once

#include "canvas.h"

#include <array>

namespace zelvo::art {

// A glazed or stone tile: a flat face with a little texture, a bevel lit from the upper left and
// a thin joint at the border, so neighbouring tiles and cube faces read as separate pieces.
struct TileStyle {
    Colour face;
    Colour light;  // upper and left bevel
    Colour shadow; // lower and right bevel
    Colour joint;
    float bevel = 0.1f;
    float grain = 0.1f; // strength of the face texture
    std::uint32_t seed = 1;
};
void paintTile(Canvas& canvas, const TileStyle& style);

// Veined stone that tiles seamlessly.
void paintMarble(Canvas& canvas, Colour base, Colour vein, Colour cloud, std::uint32_t seed);

// Wind-laid ripples in sand, seamless.
void paintRipples(Canvas& canvas, Colour crest, Colour trough, std::uint32_t seed);

// Overlapping fans of concentric waves, seamless: four fans across.
void paintWaves(Canvas& canvas, Colour ground, Colour ring, Colour rim);

// The marked tile: a lamp-bright centre and ring, unmistakable on either floor.
void paintGlowTile(Canvas& canvas, Colour core, Colour ring, Colour edge);

// A long bar of light for the flash after a clear.
void paintFlashBar(Canvas& canvas, Colour core, Colour glow, Colour edge);

// The colour card of the text and the ornament. The bottom row is what the game samples: the
// text's colour around 0.357 of the width and the ornament's three further colours at 0.536,
// 0.575 and 0.615; the rows above repeat it in fading swatches for the eye.
struct CardColours {
    Colour paper;
    Colour text;
    std::array<Colour, 3> ornament; // at 0.536, 0.575, 0.615
};
void paintCard(Canvas& canvas, const CardColours& colours);

} // namespace zelvo::art
