#include "backdrops.h"

#include <cmath>

namespace zelvo::art {

namespace {

// The backdrop quad is 109 units wide and 83.2 high; distances on it are measured in those
// units so that round things stay round.
constexpr float quadWidth = 109.0f;
constexpr float quadHeight = 83.2f;

// x: 0 at the left edge of the screen, 1 at the right; y: 0 at the bottom, 1 at the top.
struct ScreenPoint {
    float x;
    float y;
};

template <typename Scene>
void paintScreen(Canvas& canvas, Scene scene) {
    canvas.fill([&](float s, float t) { return scene(ScreenPoint{t, s}); });
}

// The wide backdrop repeats the picture across, so the right edge runs on into the left: every
// distance across is taken the short way round, and a glow near one edge shows at the other.
float across(float x, float cx) {
    const float d = x - cx;
    return d - std::round(d);
}

float distance(ScreenPoint p, float cx, float cy) {
    return std::hypot(across(p.x, cx) * quadWidth, (p.y - cy) * quadHeight);
}

// The small lettering stands in front of the upper sky, from a little above the board's far
// edge to a little below the title; clouds keep below it, near the horizon.
float cloudBand(float y, float low, float high) {
    return smoothstep(low, low + 0.06f, y) * smoothstep(high, high - 0.06f, y);
}

// A range of hills: its ridge height at x, between base and base + height.
float ridge(float x, float base, float height, std::uint32_t seed) {
    return base + height * tilingFbm(x, 0.5f, 3, 4, seed);
}

// Light at the horizon, deepening upwards; by skyDeepY it is all zenith.
Colour sky(ScreenPoint p, Colour horizon, Colour zenith, float horizonY, float skyDeepY) {
    return mix(horizon, zenith, smoothstep(horizonY, skyDeepY, p.y));
}

Colour withStars(Colour c, ScreenPoint p, float fromY, std::uint32_t seed) {
    const int cellX = static_cast<int>(p.x * 256);
    const int cellY = static_cast<int>(p.y * 256);
    const float h = latticeHash(cellX, cellY, seed);
    if (p.y > fromY && h > 0.992f) {
        return mix(c, hex(0xFFF6E0), 0.35f + 40 * (h - 0.992f));
    }
    return c;
}

// Layers of hills, far ones lost in the haze, near ones darker.
Colour hills(Colour c, ScreenPoint p, const Colour (&layers)[3], Colour haze) {
    const float bases[3] = {0.34f, 0.26f, 0.14f};
    const float heights[3] = {0.16f, 0.14f, 0.14f};
    for (int i = 0; i < 3; ++i) {
        const float top = ridge(p.x, bases[i], heights[i], 11u + 17u * i);
        if (p.y < top) {
            const float mist = 0.45f * smoothstep(top - 0.12f, top, p.y) * (1 - 0.3f * i);
            c = mix(layers[i], haze, mist);
        }
    }
    return c;
}

Colour sea(ScreenPoint p, Colour deep, Colour shine, float horizonY, float glintX,
           std::uint32_t seed) {
    const float depth = smoothstep(horizonY, 0.0f, p.y);
    Colour c = mix(shine, deep, 0.35f + 0.65f * std::sqrt(depth));
    // Thin horizontal swells, closer together towards the horizon.
    const float swell = tilingFbm(p.x * 2, p.y * 0.5f, 8, 3, seed);
    const float lines = 0.5f + 0.5f * std::sin(60.0f / (0.15f + depth) * p.y + 6 * swell);
    c = scale(c, 0.93f + 0.1f * lines);
    // The path of light under the moon or the sun, broken by the swells.
    const float path = std::exp(-std::pow(across(p.x, glintX) / (0.03f + 0.1f * depth), 2.0f));
    return mix(c, shine, 0.8f * path * smoothstep(0.45f, 0.75f, lines + 0.3f * swell));
}

} // namespace

// The sun and the moons stand in the middle third, between the board and the title, so that a
// wide view, which shows a third of the picture again at each side, shows them only once.
void paintGardenMorning(Canvas& canvas) {
    const Colour layers[3] = {hex(0x8DB8A4), hex(0x5E9A80), hex(0x3B7460)};
    paintScreen(canvas, [&](ScreenPoint p) {
        Colour c = sky(p, hex(0xF6E2C4), hex(0x3F78A8), 0.3f, 0.72f);
        const float sun = distance(p, 0.56f, 0.75f);
        c = mix(c, hex(0xFFF7E4), std::exp(-sun / 6.0f) * 0.8f);
        const float cloud = tilingFbm(p.x * 1.0f, p.y * 3.0f, 3, 5, 5u);
        c = mix(c, hex(0xFFFFFF),
                0.45f * smoothstep(0.55f, 0.75f, cloud) * cloudBand(p.y, 0.4f, 0.62f));
        return hills(c, p, layers, hex(0xE8E4D2));
    });
}

void paintGardenDusk(Canvas& canvas) {
    const Colour layers[3] = {hex(0x6D6488), hex(0x4C4A6E), hex(0x2F3C50)};
    paintScreen(canvas, [&](ScreenPoint p) {
        Colour c = sky(p, hex(0xF2B89A), hex(0x3E3E76), 0.28f, 0.9f);
        c = withStars(c, p, 0.65f, 23u);
        const float moon = distance(p, 0.6f, 0.75f);
        const float bite = distance(p, 0.612f, 0.775f);
        if (moon < 3.2f && bite > 3.0f) {
            c = hex(0xFFF1CF);
        }
        c = mix(c, hex(0xFFE8C0), 0.25f * std::exp(-moon / 5.0f));
        return hills(c, p, layers, hex(0xC99AA0));
    });
}

void paintSeaNight(Canvas& canvas) {
    paintScreen(canvas, [&](ScreenPoint p) {
        constexpr float horizon = 0.36f;
        if (p.y < horizon) {
            return sea(p, hex(0x0E2240), hex(0xBFD8F0), horizon, 0.42f, 41u);
        }
        Colour c = sky(p, hex(0x2D6A8A), hex(0x101A44), horizon, 1.05f);
        c = withStars(c, p, 0.45f, 31u);
        const float moon = distance(p, 0.42f, 0.75f);
        c = mix(c, hex(0xBCD4EA), 0.35f * std::exp(-moon / 8.0f));
        if (moon < 4.0f) {
            const float crater = tilingFbm(p.x * 8, p.y * 8, 4, 3, 9u);
            c = mix(hex(0xF4F1E4), hex(0xD8D6CC), smoothstep(0.4f, 0.7f, crater));
        }
        return c;
    });
}

void paintSeaDawn(Canvas& canvas) {
    paintScreen(canvas, [&](ScreenPoint p) {
        constexpr float horizon = 0.34f;
        if (p.y < horizon) {
            return sea(p, hex(0x3E4C78), hex(0xFFD3B0), horizon, 0.62f, 43u);
        }
        Colour c = sky(p, hex(0xFFC7A0), hex(0x4A4A8A), horizon, 0.8f);
        const float sun = distance(p, 0.62f, horizon);
        c = mix(c, hex(0xFFF0D8), std::exp(-sun / 8.0f) * 0.7f);
        if (sun < 6.0f) {
            c = hex(0xFFF4E0);
        }
        // A low island far out, blue with distance.
        const float rise = smoothstep(0.12f, 0.22f, p.x) * smoothstep(0.34f, 0.24f, p.x);
        const float island = horizon + rise * (0.035f + 0.004f * tilingNoise(p.x, 0.5f, 24, 3u));
        if (rise > 0 && p.y < island) {
            c = hex(0x7A6E98);
        }
        const float cloud = tilingFbm(p.x * 1.0f, p.y * 4.0f, 3, 5, 7u);
        return mix(c, hex(0xFFE2D0),
                   0.4f * smoothstep(0.58f, 0.78f, cloud) * cloudBand(p.y, 0.4f, 0.6f));
    });
}

} // namespace zelvo::art
