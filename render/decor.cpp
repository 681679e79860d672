/*
 * Walks a constant table of models, placing each one relative to the caller's matrix and playing
 * its display list with back faces culled. A table row gives the position, the kind of turn and a
 * list for each language; the caller's flags can drop the two help texts.
 */
#include "render/decor.h"

#include "assets/mesh_lists.h"
#include "game/logic_frame.h"
#include "render/closed_meshes.h"
#include "render/surface_textures.h"

#include <GL/gl.h>

#include <array>

namespace zelvo {

namespace {

enum class Turn { None, Fixed, Spinning };

struct DecorObject {
    unsigned int list;
    // Same as list where both languages share one model.
    unsigned int englishList;
    float x, y, z;
    Turn turn;
    float angle; // degrees, for a fixed turn
    float axisX, axisY;
};

constexpr std::array<DecorObject, 4> decorObjects{{
    {titleTextList, titleTextList, 0.0f, 0.9f, -4.0f, Turn::Fixed, 10.0f, 1.0f, 0.0f},
    {keyHelpTextList, englishKeyHelpTextList, -2.4f, 0.9f, -6.0f, Turn::None, 0.0f, 0.0f, 0.0f},
    {controlHintTextList, englishControlHintTextList, 2.0f, -0.6f, -7.0f, Turn::None, 0.0f, 0.0f,
     0.0f},
    {ornamentList, ornamentList, 3.0f, 1.9f, -9.0f, Turn::Spinning, 0.0f, 0.0f, 1.0f},
}};

void drawDecorObject(const DecorObject& object, const GameState& state,
                     const ContextResources& textures, TextLanguage language) {
    glPushMatrix();
    bindSurface(Surface::DecorText, state.textureSet, textures);
    // Moved before it is turned, so the object turns about its own origin, not the eye.
    glTranslatef(object.x, object.y, object.z);
    if (object.turn == Turn::Fixed) {
        glRotatef(object.angle, object.axisX, object.axisY, 0.0f);
    } else if (object.turn == Turn::Spinning) {
        // The row's angle is ignored here: at a rate of 0.97, a decorSpin of 100 gives 97 degrees.
        glRotatef(ornamentTurnRate * state.decorSpin, object.axisX, object.axisY, 0.0f);
    }
    glCallList(language == TextLanguage::en ? object.englishList : object.list);
    glPopMatrix();
}

} // namespace

void drawDecor(const GameState& state, const ContextResources& textures, TextLanguage language,
               DecorMeshes meshes) {
    beginClosedMeshes();
    for (const DecorObject& object : decorObjects) {
        // Tests list even when English is drawn, since it identifies the row in either language.
        const bool left = (object.list == keyHelpTextList && !meshes.keyHelp) ||
                          (object.list == controlHintTextList && !meshes.controlHint);
        if (!left) {
            drawDecorObject(object, state, textures, language);
        }
    }
    endClosedMeshes();
}

} // namespace zelvo
