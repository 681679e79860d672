/*
 * Supplies the colour arithmetic, the repeatable noise and the pixel store the painters build on.
 * latticeHash turns a grid point and a seed into a fixed number, tilingNoise blends four of them,
 * and tilingFbm adds up finer layers of that. Colours may leave 0..1 while painting; they are
 * clamped only when rgbBytes makes the final bytes.
 */
#include "canvas.h"

#include <cmath>

namespace zelvo::art {

// t is not clamped: outside 0..1 the result runs on past a or b.
Colour mix(Colour a, Colour b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Colour scale(Colour c, float factor) { return {c.r * factor, c.g * factor, c.b * factor}; }

Colour hex(std::uint32_t rgb) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f};
}

float clamp01(float x) { return x < 0 ? 0 : (x > 1 ? 1 : x); }

// The edges may be given in falling order, which turns the curve round: smoothstep(1, 0, 0.25) has
// t = 0.75 and gives about 0.84. They must differ, as their difference is the divisor.
float smoothstep(float edge0, float edge1, float x) {
    const float t = clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

float latticeHash(int x, int y, std::uint32_t seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8DA6B343u ^
                      static_cast<std::uint32_t>(y) * 0xD8163841u ^ seed * 0xCB1AB31Fu;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    // Keeps 24 bits, which a float holds exactly, so the result stays below 1.
    return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0x1000000);
}

namespace {

// The remainder of a negative number is negative in C++: with period 4, -1 gives -1, then 3.
int wrap(int i, int period) { return ((i % period) + period) % period; }

} // namespace

float tilingNoise(float u, float v, int period, std::uint32_t seed) {
    const float x = u * period;
    const float y = v * period;
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const float fx = smoothstep(0, 1, x - x0);
    const float fy = smoothstep(0, 1, y - y0);
    const auto at = [&](int dx, int dy) {
        // Wrapping the corners is what closes the seam: the cell after the last uses the hashes of
        // cell 0.
        return latticeHash(wrap(x0 + dx, period), wrap(y0 + dy, period), seed);
    };
    const float bottom = at(0, 0) + (at(1, 0) - at(0, 0)) * fx;
    const float top = at(0, 1) + (at(1, 1) - at(0, 1)) * fx;
    return bottom + (top - bottom) * fy;
}

float tilingFbm(float u, float v, int period, int octaves, std::uint32_t seed) {
    float sum = 0;
    float weight = 0.5f;
    float total = 0;
    for (int i = 0; i < octaves; ++i) {
        // Doubling the period keeps a whole number of cells in the square, so every layer still
        // tiles; the changed seed keeps the layers from echoing each other.
        sum += weight * tilingNoise(u, v, period << i, seed + 101u * i);
        total += weight;
        weight *= 0.5f;
    }
    // The weights fall short of 1 (four octaves make 0.9375), so dividing by their sum restores
    // the full range.
    return sum / total;
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(std::size_t(width) * height) {}

// Neither set nor get checks its range; x and y must lie inside the canvas.
void Canvas::set(int x, int y, Colour c) { pixels_[std::size_t(y) * width_ + x] = c; }

Colour Canvas::get(int x, int y) const { return pixels_[std::size_t(y) * width_ + x]; }

std::vector<std::uint8_t> Canvas::rgbBytes() const {
    std::vector<std::uint8_t> out;
    out.reserve(pixels_.size() * 3);
    for (const Colour& c : pixels_) {
        for (const float channel : {c.r, c.g, c.b}) {
            // Clamped before the conversion, as 1.2 would otherwise round to 306 and wrap to 50 in
            // a byte.
            out.push_back(static_cast<std::uint8_t>(std::lround(clamp01(channel) * 255.0f)));
        }
    }
    return out;
}

} // namespace zelvo::art
