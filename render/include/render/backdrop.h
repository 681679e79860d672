// The backdrop far behind the board: the picture on one quad, or continued over a grid of quads
// around it so that no edge of a wide view is left black.
#pragma once

#include "assets/context_resources.h"
#include "render/render_options.h"
#include "render/textured_quads.h"

#include <array>
#include <cstddef>
#include <span>

namespace zelvo {

// The backdrop's plane, in eye space, and its quad on that plane.
constexpr float backdropDistance = 90.5f;
constexpr float backdropLeft = -54.5f;
constexpr float backdropRight = 54.5f;
constexpr float backdropBottom = -46.6f;
constexpr float backdropTop = 36.6f;

// The quad itself in the middle and up to eight more around it, on a shared grid, so that
// every seam joins corner to corner and the lighting runs on across it.
struct BackdropQuads {
    std::array<Quad, 9> quads{};
    std::size_t count = 0;
    std::span<const Quad> used() const { return {quads.data(), count}; }
};

// The quads for a view that sees halfWidth by halfHeight of the backdrop's plane around its
// centre. classic is the one quad, whatever the view; wide reaches a little past every edge of
// the view, and the picture keeps its scale: across, it repeats (the texture wraps, and the
// pictures are painted to join); above and below, it is mirrored at the quad's edge, so sky
// continues as sky.
BackdropQuads backdropQuads(BackdropFit fit, float halfWidth, float halfHeight);

// Draws the backdrop from the eye-space identity, sized for the projection in use.
void drawBackdrop(int textureSet, BackdropFit fit, const ContextResources& textures);

} // namespace zelvo
