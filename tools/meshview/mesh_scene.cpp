/*
 * Draws compiled display lists either where the game's decor and camera code puts them or singly
 * before the eye, then turns the result into a picture to compare or save. Both draw functions
 * clear the frame and reset the matrix first, so neither builds on an earlier drawing. A picture
 * must be captured while its context is still open; comparing and saving then work on the copied
 * bytes alone.
 */
#include "mesh_scene.h"

#include "assets/mesh_lists.h"
#include "render/board_pass.h"
#include "render/camera.h"
#include "render/decor.h"
#include "render/surface_textures.h"
#include "tools/offscreen/png_writer.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdlib>

namespace zelvo {

namespace {

constexpr int inspectionTextureSet = 2; // the set the game starts in

struct ListView {
    unsigned int list;
    float distance; // fits the list's drawn extents into the 45-degree view
    float centreX, centreY, centreZ;
};

// drawSingleMesh finds its placing here; a list without a row leaves only the cleared frame.
constexpr ListView listViews[] = {
    {titleTextList, 2.2f, 0.0f, 0.2f, 0.0f},
    {keyHelpTextList, 1.6f, 0.0f, 0.0f, 0.0f},
    {ornamentList, 1.5f, 0.0f, 0.0f, 0.0f},
    {targetPostList, 6.5f, 0.5f, 1.6f, 0.5f},
    {newGameTextList, 1.1f, 0.0f, 0.0f, 0.0f},
    {controlHintTextList, 1.6f, 0.5f, 1.4f, 0.5f},
    {englishKeyHelpTextList, 1.6f, 0.0f, 0.0f, 0.0f},
    {englishNewGameTextList, 1.1f, 0.0f, 0.0f, 0.0f},
    {englishControlHintTextList, 1.6f, 0.5f, 1.4f, 0.5f},
};

} // namespace

// The game's own decor and camera; the posts stand where the board pass puts them.
void drawPlacedMeshes(const GameState& state, const ContextResources& textures) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    drawDecor(state, textures);
    glPushMatrix();
    applyCameraTransform(state);
    bindSurface(Surface::LandedTarget, state.textureSet, textures);
    // Cells count from 1 along each row, hence the shift by one before dividing and after. If
    // boardColumns were 10, cell 11 would give row 2, column 1.
    for (int c = 1; c <= boardCells; ++c) {
        if (state.board.landedLayer[static_cast<std::size_t>(c)] == Target) {
            const CellCorner corner =
                cellCorner((c - 1) / boardColumns + 1, (c - 1) % boardColumns + 1);
            glPushMatrix();
            glTranslatef(corner.x, 0.0f, corner.z);
            glCallList(targetPostList);
            glPopMatrix();
        }
    }
    glPopMatrix();
}

void drawSingleMesh(unsigned int list, float yawDegrees, const ContextResources& textures) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    bindSurface(list == targetPostList ? Surface::LandedTarget : Surface::DecorText,
                inspectionTextureSet, textures);
    for (const ListView& view : listViews) {
        if (view.list == list) {
            glTranslatef(0.0f, 0.0f, -view.distance);
            glRotatef(yawDegrees, 0.0f, 1.0f, 0.0f);
            // OpenGL applies the last transform to the vertices first: the centre moves to the
            // origin, the mesh turns about it, and only then is it pushed away. In another order
            // the mesh would swing around the eye or off its own axis.
            glTranslatef(-view.centreX, -view.centreY, -view.centreZ);
            glCallList(list);
        }
    }
}

Picture capture(OffscreenContext& offscreen) {
    finishOffscreenFrame(offscreen);
    return {offscreen.width, offscreen.height, offscreen.rgba};
}

double differingShare(const Picture& a, const Picture& b, int threshold) {
    // Pictures of unequal size count as wholly different, and the empty case must leave here
    // because the share divides by the pixel count.
    if (a.width != b.width || a.height != b.height || a.rgba.empty()) {
        return 1.0;
    }
    std::size_t differing = 0;
    for (std::size_t i = 0; i < a.rgba.size(); i += 4) {
        int worst = 0;
        for (std::size_t c = 0; c < 3; ++c) {
            worst = std::max(worst, std::abs(a.rgba[i + c] - b.rgba[i + c]));
        }
        // Channel differences of 3, 9 and 0 make 9 the worst, which counts at threshold 8 but not
        // at 9. Alpha is not compared.
        differing += worst > threshold ? 1 : 0;
    }
    return static_cast<double>(differing) / static_cast<double>(a.rgba.size() / 4);
}

bool savePicture(const Picture& picture, const std::string& path) {
    return writePng(path, picture.rgba.data(), picture.width, picture.height, 4, true);
}

} // namespace zelvo
