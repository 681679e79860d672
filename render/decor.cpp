#include "render/decor.h"

#include "assets/mesh_lists.h"
#include "render/closed_meshes.h"
#include "game/logic_frame.h"
#include "render/surface_textures.h"

#include <GL/gl.h>

#include <array>

namespace zelvo {

namespace {

enum class Turn { None, Fixed, Spinning };

struct DecorObject {
    unsigned int list;
    float x, y, z;
    Turn turn;
    float angle; // degrees, for a fixed turn
    float axisX, axisY;
};

constexpr std::array<DecorObject, 4> decorObjects{{
    {titleTextList, 0.0f, 0.9f, -4.0f, Turn::Fixed, 10.0f, 1.0f, 0.0f},
    {keyHelpTextList, -2.4f, 0.9f, -6.0f, Turn::None, 0.0f, 0.0f, 0.0f},
    {controlHintTextList, 2.0f, -0.6f, -7.0f, Turn::None, 0.0f, 0.0f, 0.0f},
    {ornamentList, 3.0f, 1.9f, -9.0f, Turn::Spinning, 0.0f, 0.0f, 1.0f},
}};

void drawDecorObject(const DecorObject& object, const GameState& state,
                     const ContextResources& textures) {
    glPushMatrix();
    bindSurface(Surface::DecorText, state.textureSet, textures);
    glTranslatef(object.x, object.y, object.z);
    if (object.turn == Turn::Fixed) {
        glRotatef(object.angle, object.axisX, object.axisY, 0.0f);
    } else if (object.turn == Turn::Spinning) {
        glRotatef(ornamentTurnRate * state.decorSpin, object.axisX, object.axisY, 0.0f);
    }
    glCallList(object.list);
    glPopMatrix();
}

} // namespace

void drawDecor(const GameState& state, const ContextResources& textures) {
    beginClosedMeshes();
    for (const DecorObject& object : decorObjects) {
        drawDecorObject(object, state, textures);
    }
    endClosedMeshes();
}

} // namespace zelvo
