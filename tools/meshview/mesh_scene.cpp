#include "mesh_scene.h"

#include "assets/mesh_lists.h"
#include "assets/texture_loader.h"
#include "tools/offscreen/png_writer.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdlib>

namespace zelvo {

namespace {

constexpr int decorTexture = 11; // texA entry for the decor in texture sets 1 and 2
constexpr int postTexture = 7;   // texA entry for the post in texture set 2

struct DecorPlacement {
    unsigned int list;
    float x, y, z;
    float pitch;
};

constexpr DecorPlacement decor[] = {
    {titleTextList, 0.0f, 0.9f, -4.0f, 10.0f},
    {keyHelpTextList, -2.4f, 0.9f, -6.0f, 0.0f},
    {controlHintTextList, 2.0f, -0.6f, -7.0f, 0.0f},
};

void applyCamera(const GameState& state) {
    glTranslatef(0.0f, -1.0f, state.cameraDistance);
    if (state.cameraPitch > 3.0f) {
        glRotatef(state.cameraPitch, 1.0f, 0.0f, 0.0f);
    }
    glRotatef(state.cameraYaw, 0.0f, 1.0f, 0.0f);
}

struct ListView {
    unsigned int list;
    float distance; // fits the list's drawn extents into the 45-degree view
    float centreX, centreY, centreZ;
};

constexpr ListView listViews[] = {
    {titleTextList, 2.2f, 0.0f, 0.2f, 0.0f},   {keyHelpTextList, 1.6f, 0.0f, 0.0f, 0.0f},
    {ornamentList, 1.5f, 0.0f, 0.0f, 0.0f},    {targetPostList, 6.5f, 0.5f, 1.6f, 0.5f},
    {newGameTextList, 1.1f, 0.0f, 0.0f, 0.0f}, {controlHintTextList, 1.6f, 0.5f, 1.4f, 0.5f},
};

} // namespace

void drawPlacedMeshes(const GameState& state) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    glBindTexture(GL_TEXTURE_2D, texA[decorTexture]);
    for (const DecorPlacement& d : decor) {
        glPushMatrix();
        glTranslatef(d.x, d.y, d.z);
        if (d.pitch != 0.0f) {
            glRotatef(d.pitch, 1.0f, 0.0f, 0.0f);
        }
        glCallList(d.list);
        glPopMatrix();
    }
    glPushMatrix();
    glTranslatef(3.0f, 1.9f, -9.0f);
    glRotatef(0.97f * state.decorSpin, 0.0f, 1.0f, 0.0f);
    glCallList(ornamentList);
    glPopMatrix();
    glPushMatrix();
    applyCamera(state);
    glBindTexture(GL_TEXTURE_2D, texA[postTexture]);
    for (int c = 1; c <= boardCells; ++c) {
        if (state.board.landedLayer[static_cast<std::size_t>(c)] == Target) {
            const int row = (c - 1) / boardColumns + 1;
            const int column = (c - 1) % boardColumns + 1;
            glPushMatrix();
            glTranslatef(static_cast<float>(column - 15), 0.0f, static_cast<float>(row - 15));
            glCallList(targetPostList);
            glPopMatrix();
        }
    }
    glPopMatrix();
}

void drawSingleMesh(unsigned int list, float yawDegrees) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    const int texture = list == targetPostList ? postTexture : decorTexture;
    glBindTexture(GL_TEXTURE_2D, texA[texture]);
    for (const ListView& view : listViews) {
        if (view.list == list) {
            glTranslatef(0.0f, 0.0f, -view.distance);
            glRotatef(yawDegrees, 0.0f, 1.0f, 0.0f);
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
    if (a.width != b.width || a.height != b.height || a.rgba.empty()) {
        return 1.0;
    }
    std::size_t differing = 0;
    for (std::size_t i = 0; i < a.rgba.size(); i += 4) {
        int worst = 0;
        for (std::size_t c = 0; c < 3; ++c) {
            worst = std::max(worst, std::abs(a.rgba[i + c] - b.rgba[i + c]));
        }
        differing += worst > threshold ? 1 : 0;
    }
    return static_cast<double>(differing) / static_cast<double>(a.rgba.size() / 4);
}

bool savePicture(const Picture& picture, const std::string& path) {
    return writePng(path, picture.rgba.data(), picture.width, picture.height, 4, true);
}

} // namespace zelvo
