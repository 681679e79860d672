#include "assets/scene_init.h"

#include "assets/glyph_texture.h"
#include "assets/mesh_lists.h"
#include "assets/texture_loader.h"

#include <GL/gl.h>

namespace zelvo {

namespace {

constexpr GLfloat lightAmbient[4] = {0.9f, 0.9f, 0.9f, 1.0f};
constexpr GLfloat lightDiffuse[4] = {1.0f, 1.0f, 1.0f, 1.0f};
// Given while the model-view matrix is the identity, so both lights stay fixed to the viewer:
// one 15 units above, one 4 above and 15 behind.
constexpr GLfloat overheadLightPosition[4] = {0.0f, 15.0f, 0.0f, 1.0f};
constexpr GLfloat behindLightPosition[4] = {0.0f, 4.0f, 15.0f, 1.0f};

void setLight(GLenum light, const GLfloat* position) {
    glLightfv(light, GL_AMBIENT, lightAmbient);
    glLightfv(light, GL_DIFFUSE, lightDiffuse);
    glLightfv(light, GL_POSITION, position);
}

} // namespace

void initScene(Host& host, ContextResources& textures) {
    glEnable(GL_TEXTURE_2D);
    glShadeModel(GL_SMOOTH);
    const bool anyTextureLoaded = loadTextures(host, textures);
    textures.glyphAtlas = loadGlyphTexture();
    // A reddish clear colour tells at a glance that not one picture could be read.
    if (anyTextureLoaded) {
        glClearColor(0.0f, 0.0f, 0.0f, 0.5f);
    } else {
        glClearColor(0.9f, 0.2f, 0.4f, 0.5f);
    }
    glClearDepth(1.0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    setLight(GL_LIGHT1, overheadLightPosition);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT1);
    setLight(GL_LIGHT2, behindLightPosition);
    glEnable(GL_LIGHT2);
    compileMeshLists();
}

} // namespace zelvo
