/*
 * Draws a textured panel with optional lettering, and a plank shown while a counter is positive.
 * Both put the matrix back as they found it, but the panel ignores the caller's matrix while the
 * plank is placed relative to it.
 */
#include "render/overlays.h"

#include "assets/list_numbers.h"
#include "assets/mesh_lists.h"
#include "game/logic_frame.h"
#include "render/closed_meshes.h"
#include "render/surface_textures.h"
#include "render/textured_quads.h"

#include <GL/gl.h>

#include <array>

namespace zelvo {

namespace {

// The panel is 1.6 by 1 at depth 4.5; the text mesh starts from the same place, 0.5 nearer.
constexpr float overlayX = 0.0f;
constexpr float overlayY = 0.2f;
constexpr float overlayZ = -4.0f;

// The first texture coordinate runs up the panel and the second runs across it, so the picture
// appears turned by a quarter.
constexpr std::array<Quad, 1> newGamePanel{{{{
    {0.0f, 0.0f, -0.8f, -0.5f, -0.5f},
    {1.0f, 0.0f, -0.8f, 0.5f, -0.5f},
    {1.0f, 1.0f, 0.8f, 0.5f, -0.5f},
    {0.0f, 1.0f, 0.8f, -0.5f, -0.5f},
}}}};

// A bar low in the middle of the view, at depth 19.
constexpr float plankX = -3.0f;
constexpr float plankY = -6.4f;
constexpr float plankZ = -20.0f;

} // namespace

void drawNewGameOverlay(int textureSet, const ContextResources& textures, TextLanguage language,
                        bool textMesh) {
    glPushMatrix();
    // The board's matrix may still be current here, so it is replaced inside the push and returns
    // with the pop.
    glLoadIdentity();
    glTranslatef(overlayX, overlayY, overlayZ);
    bindSurface(Surface::NewGamePanel, textureSet, textures);
    drawQuads(upNormal, newGamePanel);
    glPopMatrix();
    // Leaving here is balanced, because the panel's own push has already been popped.
    if (!textMesh) {
        return;
    }

    glPushMatrix();
    glLoadIdentity();
    bindSurface(Surface::NewGameText, textureSet, textures);
    glTranslatef(overlayX, overlayY, overlayZ);
    beginClosedMeshes();
    glCallList(language == TextLanguage::en ? englishNewGameTextList : newGameTextList);
    endClosedMeshes();
    glPopMatrix();
}

void drawHitFlash(const GameState& state, const ContextResources& textures) {
    // The counter is only read here; counting it down is left to others.
    if (state.hitFlash <= 0) {
        return;
    }
    glPushMatrix();
    // The plank's list binds no texture, so this must come before the call.
    bindSurface(Surface::FlashPlank, state.textureSet, textures);
    glTranslatef(plankX, plankY, plankZ);
    glCallList(plankList);
    glPopMatrix();
}

} // namespace zelvo
