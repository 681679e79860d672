// A picture being painted: linear floating-point colours, row 0 at the bottom as the game's
// textures have it, and the few deterministic noise and shaping helpers the painters share.
#pragma once

#include <cstdint>
#include <vector>

namespace zelvo::art {

struct Colour {
    float r = 0, g = 0, b = 0;
};

Colour mix(Colour a, Colour b, float t);
Colour scale(Colour c, float factor);
Colour hex(std::uint32_t rgb);

float clamp01(float x);
float smoothstep(float edge0, float edge1, float x);

// Value noise that repeats every period cells across the unit square in both directions, so
// a texture made from it tiles without a seam. Result in 0..1.
float tilingNoise(float u, float v, int period, std::uint32_t seed);
// Sum of octaves of tilingNoise, each twice as fine and half as strong. Result in 0..1.
float tilingFbm(float u, float v, int period, int octaves, std::uint32_t seed);
// A hash of a lattice point, 0..1: sparse stars, grain.
float latticeHash(int x, int y, std::uint32_t seed);

class Canvas {
public:
    Canvas(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    void set(int x, int y, Colour c);
    Colour get(int x, int y) const;
    // Calls paint(u, v) for every pixel centre, u across the columns and v up the rows, 0..1.
    template <typename Paint>
    void fill(Paint paint) {
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                set(x, y, paint((x + 0.5f) / width_, (y + 0.5f) / height_));
            }
        }
    }
    // Rows of 8-bit RGB, bottom row first, rounded once.
    std::vector<std::uint8_t> rgbBytes() const;

private:
    int width_;
    int height_;
    std::vector<Colour> pixels_;
};

} // namespace zelvo::art
