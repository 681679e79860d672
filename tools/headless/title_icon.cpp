#include "title_icon.h"
#include "tools/offscreen/quiet_host.h"

#include "assets/mesh_lists.h"
#include "assets/scene_init.h"
#include "assets/texture_loader.h"
#include "block_icon.h"
#include "game/game_state.h"
#include "render/view_setup.h"
#include "tools/offscreen/offscreen_context.h"
#include "tools/offscreen/png_writer.h"

#include <GL/gl.h>
#include <cstdint>
#include <memory>
#include <vector>

namespace zelvo {

namespace {

constexpr int backdropPicture = 9; // the backdrop of the start view
constexpr int textPicture = 11;    // its bottom row colours all lettering
constexpr int samplesPerSide = 4;  // drawn this much larger, then averaged down: smooth edges

// The backdrop picture on a square that fills the view, facing the viewer.
void drawIconBackground(const ContextResources& textures) {
    glPushMatrix();
    glBindTexture(GL_TEXTURE_2D, textures.texA[backdropPicture]);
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
void drawIconTitle(const ContextResources& textures) {
    glPushMatrix();
    glBindTexture(GL_TEXTURE_2D, textures.texA[textPicture]);
    glTranslatef(0.0f, -0.2f, -2.2f);
    glRotatef(10.0f, 1.0f, 0.0f, 0.0f);
    glCallList(titleTextList);
    glPopMatrix();
}

// size x size pixels, each the average of a samplesPerSide square of the drawn picture;
// bottom row first, as drawn.
std::vector<std::uint8_t> averageDown(const std::vector<std::uint8_t>& drawn, int size) {
    const int drawnSide = size * samplesPerSide;
    std::vector<std::uint8_t> out(static_cast<std::size_t>(size * size) * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            for (int channel = 0; channel < 4; ++channel) {
                int sum = 0;
                for (int sy = 0; sy < samplesPerSide; ++sy) {
                    for (int sx = 0; sx < samplesPerSide; ++sx) {
                        const int at =
                            (y * samplesPerSide + sy) * drawnSide + x * samplesPerSide + sx;
                        sum += drawn[static_cast<std::size_t>(at) * 4 + channel];
                    }
                }
                out[static_cast<std::size_t>(y * size + x) * 4 + channel] =
                    static_cast<std::uint8_t>((sum + samplesPerSide * samplesPerSide / 2) /
                                              (samplesPerSide * samplesPerSide));
            }
        }
    }
    return out;
}

int renderTitleIcon(const std::string& path, int size, std::ostream& err) {
    const int drawnSide = size * samplesPerSide;
    OffscreenContext offscreen;
    if (!openOffscreenContext(offscreen, drawnSide, drawnSide)) {
        err << "cannot make an offscreen Mesa context for the icon\n";
        return 1;
    }
    resizeView(drawnSide, drawnSide);
    const auto state = std::make_unique<GameState>();
    QuietHost host;
    ContextResources textures;
    initGameState(*state);
    initScene(host, textures);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drawIconBackground(textures);
    drawIconTitle(textures);
    finishOffscreenFrame(offscreen);
    const std::vector<std::uint8_t> icon = averageDown(offscreen.rgba, size);
    closeOffscreenContext(offscreen);
    if (!writePng(path, icon.data(), size, size, 4, true)) {
        err << "cannot write the icon " << path << "\n";
        return 1;
    }
    return 0;
}

} // namespace

int renderIcon(const std::string& path, int size, std::ostream& err) {
    if (size > largestBlockIconSize) {
        return renderTitleIcon(path, size, err);
    }
    const std::vector<std::uint8_t> icon = paintBlockIcon(size);
    if (!writePng(path, icon.data(), size, size, 4, false)) {
        err << "cannot write the icon " << path << "\n";
        return 1;
    }
    return 0;
}

} // namespace zelvo
