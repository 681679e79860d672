#include "render/surface_textures.h"

#include <GL/gl.h>

#include <array>

namespace zelvo {

namespace {

struct SurfaceImages {
    Surface surface;
    std::array<int, 4> imageBySet; // image numbers for textureSet 1, 2, 3, 4
};

// Sets 1 and 3 show the same image number, as do 2 and 4; only the folder differs. The
// backdrop's set 1 image is the second upload of picture/1.bmp, so set 3 takes picture1/1.bmp.
// The overlays take the same images from "picture1" under sets 3 and 4 rather than whatever the
// board bound last.
constexpr std::array<SurfaceImages, 15> surfaceImages{{
    {Surface::SlabTop, {2, 7, 2, 7}},
    {Surface::SlabSide, {3, 7, 3, 7}},
    {Surface::OddTile, {5, 12, 5, 12}},
    {Surface::EvenTile, {12, 5, 12, 5}},
    {Surface::MarkedTile, {6, 6, 6, 6}},
    {Surface::LandedSingle, {10, 8, 10, 8}},
    {Surface::LandedDouble, {3, 9, 3, 9}},
    {Surface::LandedTarget, {5, 7, 5, 7}},
    {Surface::LandedRing, {10, 8, 10, 8}},
    {Surface::FallingPiece, {3, 9, 3, 9}},
    {Surface::DecorText, {11, 11, 11, 11}},
    {Surface::Backdrop, {13, 9, 1, 9}},
    {Surface::FlashPlank, {2, 4, 2, 4}},
    {Surface::NewGamePanel, {3, 8, 3, 8}},
    {Surface::NewGameText, {11, 11, 11, 11}},
}};

constexpr bool tableFollowsEnum() {
    for (std::size_t i = 0; i < surfaceImages.size(); ++i) {
        if (static_cast<std::size_t>(surfaceImages[i].surface) != i) {
            return false;
        }
    }
    return true;
}
static_assert(tableFollowsEnum(), "surfaceImages rows must follow the order of Surface");

// Returns 0 for an image number the folder's table has no entry for.
template <std::size_t N>
TextureName entryOf(const std::array<TextureName, N>& table, int image) {
    return image > 0 && static_cast<std::size_t>(image) < N ? table[static_cast<std::size_t>(image)]
                                                            : 0;
}

} // namespace

TextureName surfaceTexture(Surface surface, int textureSet, const ContextResources& textures) {
    if (textureSet < 1 || textureSet > 4) {
        return 0;
    }
    const int image = surfaceImages[static_cast<std::size_t>(surface)]
                          .imageBySet[static_cast<std::size_t>(textureSet - 1)];
    return textureSet <= 2 ? entryOf(textures.texA, image) : entryOf(textures.texB, image);
}

void bindSurface(Surface surface, int textureSet, const ContextResources& textures) {
    glBindTexture(GL_TEXTURE_2D, surfaceTexture(surface, textureSet, textures));
}

} // namespace zelvo
