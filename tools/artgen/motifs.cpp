/*
 * Paints each picture as a function of position: the painters pass canvas.fill a rule that gives
 * the colour at u, v, and layer their effects by mixing one colour over the last. Nothing is kept
 * between pixels, and the noise depends only on position and seed, so a picture comes out the same
 * each time. paintCard instead walks the texels itself, because its bottom row follows a rule of
 * its own.
 */
#include "motifs.h"

#include <algorithm>
#include <cmath>

namespace zelvo::art {

namespace {

constexpr float twoPi = 6.2831853f;

// Works from the outside in: joint, then the plain face, then the bevel laid over the face colour,
// so grain and sheen still show through the slope.
Colour tileAt(const TileStyle& style, float u, float v) {
    const float toEdge = std::min({u, 1 - u, v, 1 - v});
    if (toEdge < 0.025f) {
        return style.joint;
    }
    // Centred on zero, so the factor below stays within 1 - grain and 1 + grain and the average
    // brightness holds.
    const float mottle = tilingFbm(u, v, 4, 4, style.seed) - 0.5f;
    Colour face = scale(style.face, 1 + style.grain * 2 * mottle);
    // A soft sheen towards the upper left of the face.
    face = mix(face, style.light, 0.18f * smoothstep(0.9f, 0.0f, std::hypot(u - 0.3f, v - 0.7f)));
    // A bevel of 0 leaves here as well, before it would become a divisor.
    if (toEdge >= style.bevel) {
        return face;
    }
    // The bevel facing the light is the one nearest: left or top light, right or bottom dark.
    const bool lit = (u == toEdge) || (1 - v == toEdge);
    // Rises from 0 at the inner end of the bevel towards the edge, though the joint cuts it short:
    // with a bevel of 0.1 it reaches 0.75 at the joint, a blend of about 0.69.
    const float depth = 1 - toEdge / style.bevel;
    return mix(face, lit ? style.light : style.shadow, 0.35f + 0.45f * depth);
}

} // namespace

void paintTile(Canvas& canvas, const TileStyle& style) {
    canvas.fill([&](float u, float v) { return tileAt(style, u, v); });
}

void paintMarble(Canvas& canvas, Colour base, Colour vein, Colour cloud, std::uint32_t seed) {
    canvas.fill([&](float u, float v) {
        const float warp = tilingFbm(u, v, 3, 5, seed);
        // u and v have whole-number factors and the warp tiles, so the sine meets itself at the
        // edges. Fractional factors would leave a seam.
        const float bands = std::sin(twoPi * (u + 2 * v + 2.2f * warp));
        // Veins follow the zero crossings of the sine, and the high power keeps them thin: where
        // bands is 0.1 only about 0.35 is left.
        const float veins = std::pow(1 - std::fabs(bands), 10.0f);
        // A different seed, so the clouds do not follow the shapes that bend the veins.
        const float clouds = tilingFbm(u, v, 2, 4, seed + 7);
        Colour c = mix(base, cloud, 0.6f * smoothstep(0.35f, 0.75f, clouds));
        return mix(c, vein, 0.75f * veins);
    });
}

void paintRipples(Canvas& canvas, Colour crest, Colour trough, std::uint32_t seed) {
    canvas.fill([&](float u, float v) {
        const float warp = tilingFbm(u, v, 2, 4, seed);
        // Five waves up the picture and one across, whole numbers again so that the ripples tile.
        const float wave = 0.5f + 0.5f * std::sin(twoPi * (5 * v + u + 1.5f * warp));
        const float grain =
            latticeHash(static_cast<int>(u * 1024), static_cast<int>(v * 1024), seed + 3);
        Colour c = mix(trough, crest, smoothstep(0.1f, 0.9f, wave));
        // Grain changes the brightness by at most 4 percent either way.
        return scale(c, 0.96f + 0.08f * grain);
    });
}

void paintWaves(Canvas& canvas, Colour ground, Colour ring, Colour rim) {
    constexpr int across = 4; // fans per tile width
    // Must stay even: row 16 then has the same sideways shift as row 0, and the top joins the
    // bottom.
    constexpr int rows = 16;  // fan rows per tile height, each half a radius above the last
    constexpr float radius = 0.5f / across;
    canvas.fill([&](float u, float v) {
        // Lower fans lie over higher ones: the visible fan is the lowest one that holds the
        // point.
        const int firstRow = static_cast<int>(std::floor(v * rows)) - 2;
        // Goes upwards from two rows below the point and returns at the first hit, which makes the
        // lowest fan win. Two rows are one radius, so no fan centred further down can reach the
        // point.
        for (int row = firstRow; row <= firstRow + 4; ++row) {
            const float cy = static_cast<float>(row) / rows;
            // Every other row is shifted by half a fan. Adding 2 keeps the test right for the
            // negative rows met near v = 0.
            const float shift = (row % 2 + 2) % 2 == 0 ? 0.0f : radius;
            const float column = std::round((u - shift) * across);
            for (float k = column - 1; k <= column + 1; ++k) {
                const float cx = k / across + shift;
                const float d = std::hypot(u - cx, v - cy) / radius;
                // Only centres at or below the point count, with a little slack, so each disc
                // shows as its upper half.
                if (d < 1 && cy <= v + radius * 0.05f) {
                    // Four rings to a fan: d = 0.6 gives phase 2.4, whose 0.4 is ring colour; d =
                    // 0.7 gives 2.8, whose 0.8 is ground.
                    const float ringPhase = d * 4.0f;
                    const float band = ringPhase - std::floor(ringPhase);
                    const Colour c = band < 0.55f ? ring : ground;
                    return d > 0.93f ? rim : c;
                }
            }
        }
        return ground;
    });
}

void paintGlowTile(Canvas& canvas, Colour core, Colour ring, Colour edge) {
    canvas.fill([&](float u, float v) {
        // 0 at the centre, 1 at the middle of each side and about 1.41 in the corners.
        const float d = std::hypot(u - 0.5f, v - 0.5f) * 2;
        const float toEdge = std::min({u, 1 - u, v, 1 - v});
        Colour c = mix(core, ring, smoothstep(0.15f, 0.7f, d));
        // A narrow band of core colour, strongest at d = 0.72 and down to about a third 0.08 away
        // from it.
        const float halo = std::exp(-std::pow((d - 0.72f) / 0.08f, 2.0f));
        c = mix(c, core, 0.7f * halo);
        // Laid on last, so the frame covers the glow: full edge colour within 0.02 of the border,
        // none beyond 0.12.
        return mix(c, edge, smoothstep(0.12f, 0.02f, toEdge));
    });
}

void paintFlashBar(Canvas& canvas, Colour core, Colour glow, Colour edge) {
    canvas.fill([&](float u, float v) {
        const float across = std::fabs(v - 0.5f) * 2;
        const float along = std::fabs(u - 0.5f) * 2;
        // The squared term lets the core fade towards both ends of the bar while its middle stays
        // almost even.
        Colour c = mix(core, glow, smoothstep(0.0f, 0.8f, across + 0.35f * along * along));
        // Twelve sparkles along the bar; the power of 16 narrows each to a small glint, and the
        // factor 1 - across below removes them at the sides.
        const float sparkle = std::pow(0.5f + 0.5f * std::sin(twoPi * 12 * u), 16.0f);
        c = mix(c, core, 0.5f * sparkle * (1 - across));
        return mix(c, edge, smoothstep(0.8f, 1.0f, across));
    });
}

void paintCard(Canvas& canvas, const CardColours& colours) {
    const int width = canvas.width();
    // Column ranges by texel, each a few texels wider than the sample point on either side.
    const auto colourOf = [&](int x, Colour fallback) {
        // Ranges are tested at texel centres: on a canvas 64 wide, the text colour fills columns
        // 19 to 29.
        const float u = (x + 0.5f) / width;
        if (u >= 0.30f && u < 0.47f) {
            return colours.text;
        }
        if (u >= 0.50f && u < 0.555f) {
            return colours.ornament[0];
        }
        if (u >= 0.555f && u < 0.595f) {
            return colours.ornament[1];
        }
        if (u >= 0.595f && u < 0.66f) {
            return colours.ornament[2];
        }
        return fallback;
    };
    for (int y = 0; y < canvas.height(); ++y) {
        const float v = (y + 0.5f) / canvas.height();
        for (int x = 0; x < width; ++x) {
            if (y == 0) {
                // Between the bands the sampled row runs smoothly, as the ornament's faces
                // show it.
                canvas.set(x, y,
                           colourOf(x, mix(colours.text, colours.ornament[2],
                                           static_cast<float>(x) / width)));
                continue;
            }
            const Colour swatch = colourOf(x, colours.paper);
            // Swatches stay pure up to v = 0.4 and then fade into the paper by the top; columns
            // outside the ranges are paper all the way.
            canvas.set(x, y, mix(swatch, colours.paper, smoothstep(0.4f, 1.0f, v)));
        }
    }
}

} // namespace zelvo::art
