#include "title_icon.h"

#include "assets/mesh_lists.h"
#include "assets/scene_init.h"
#include "assets/texture_loader.h"
#include "render/view_setup.h"
#include "tools/offscreen/offscreen_context.h"
#include "tools/offscreen/png_writer.h"

#include <GL/gl.h>
#include <memory>

namespace zelvo {

namespace {

constexpr int backdropPicture = 9; // the backdrop of the start view
constexpr int textPicture = 11;    // its bottom row colours all lettering

// The backdrop picture on a square that fills the view, facing the viewer.
void drawIconBackground() {
    glPushMatrix();
    glBindTexture(GL_TEXTURE_2D, texA[backdropPicture]);
    glTranslatef(0.0f, 0.0f, -3.0f);
    glBegin(GL_QUADS);
    glNormal3f(0.0f, 0.0f, 1.0f);
    // s runs up and t to the right, as the backdrop pictures are painted.
    glTexCoord2f(0.0f, 0.0f);
    glVertex3f(-1.3f, -1.3f, 0.0f);
    glTexCoord2f(0.0f, 1.0f);
    glVertex3f(1.3f, -1.3f, 0.0f);
    glTexCoord2f(1.0f, 1.0f);
    glVertex3f(1.3f, 1.3f, 0.0f);
    glTexCoord2f(1.0f, 0.0f);
    glVertex3f(-1.3f, 1.3f, 0.0f);
    glEnd();
    glPopMatrix();
}

// The 1.5-wide title at a distance where it fills four fifths of the icon's width.
void drawIconTitle() {
    glPushMatrix();
    glBindTexture(GL_TEXTURE_2D, texA[textPicture]);
    glTranslatef(0.0f, -0.2f, -2.2f);
    glRotatef(10.0f, 1.0f, 0.0f, 0.0f);
    glCallList(titleTextList);
    glPopMatrix();
}

} // namespace

int renderTitleIcon(const std::string& path, std::ostream& err) {
    OffscreenContext offscreen;
    if (!openOffscreenContext(offscreen, iconSize, iconSize)) {
        err << "cannot make an offscreen Mesa context for the icon\n";
        return 1;
    }
    resizeView(iconSize, iconSize);
    const auto state = std::make_unique<GameState>();
    initScene(*state);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drawIconBackground();
    drawIconTitle();
    finishOffscreenFrame(offscreen);
    const bool written = writePng(path, offscreen.rgba.data(), iconSize, iconSize, 4, true);
    closeOffscreenContext(offscreen);
    if (!written) {
        err << "cannot write the icon " << path << "\n";
        return 1;
    }
    return 0;
}

} // namespace zelvo
