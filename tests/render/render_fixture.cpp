/*
 * Sets up a small, predictable scene in an offscreen context for render tests and tells what is
 * drawn at a chosen point. SetUp opens the context, loads generated pictures the way the game
 * loads its own, swaps models for simple squares and clears the board. A test then changes the
 * shared state and draws through frame or loopPass, both of which finish the picture so its pixels
 * can be read. seenAt has to follow while the camera is unchanged, since it projects the point
 * with the current state.
 */
#include "render_fixture.h"

#include "assets/mesh_lists.h"
#include "assets/scene_init.h"
#include "game/game_state.h"
#include "assets/texture_loader.h"
#include "flat_pictures.h"
#include "game/board_dealer.h"
#include "game/frame_sequence.h"
#include "render/camera.h"
#include "render/draw_frame.h"
#include "render/view_setup.h"
#include "test_host.h"
#include "tools/offscreen/png_writer.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace zelvo::testkit {

namespace {

// The pictures on disk, written once per test program and removed when it ends, read as the
// game reads them.
struct PictureFolder {
    // The process id keeps test programs that run side by side out of each other's folder.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("zelvo-render-test-" + std::to_string(getpid()));
    PictureFolder() { writeFlatPictures(dir.string()); }
    ~PictureFolder() {
        // With an error code, remove_all reports a failed removal instead of throwing; an
        // exception leaving a destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
};

const std::filesystem::path& pictureFolder() {
    // Built on the first call and destroyed at program exit, so the tests of one program share the
    // folder.
    static const PictureFolder folder;
    return folder.dir;
}

void quadList(unsigned int list, std::array<std::array<float, 3>, 4> corners, float nz) {
    glNewList(list, GL_COMPILE);
    glBegin(GL_QUADS);
    glNormal3f(0.0f, nz == 0.0f ? 1.0f : 0.0f, nz);
    for (const auto& c : corners) {
        // All corners sample the same spot, so a square shows a single colour of its picture.
        glTexCoord2f(0.5f, 0.5f);
        glVertex3f(c[0], c[1], c[2]);
    }
    glEnd();
    glEndList();
}

// Known small shapes in place of the models, so a probe knows where each one is: a square
// facing the viewer around each decor origin, and a flat square over the middle of the cell
// for the target post. The models cull their back faces, so each square is wound
// counter-clockwise seen from where the camera looks at it, as a closed model's outside is.
void compileStandInMeshes() {
    constexpr float h = 0.15f;
    for (unsigned int list :
         {titleTextList, keyHelpTextList, controlHintTextList, ornamentList, newGameTextList}) {
        quadList(list, {{{-h, -h, 0.0f}, {h, -h, 0.0f}, {h, h, 0.0f}, {-h, h, 0.0f}}}, 1.0f);
    }
    // Running along z before x makes the winding counter-clockwise from above; 0.2 to 0.8 centres
    // the square on 0.5, the offset cellCentre adds.
    quadList(targetPostList,
             {{{0.2f, 0.5f, 0.2f}, {0.2f, 0.5f, 0.8f}, {0.8f, 0.5f, 0.8f}, {0.8f, 0.5f, 0.2f}}},
             0.0f);
}

bool anyTexture(const ContextResources& textures) {
    const auto named = [](TextureName n) { return n != 0; };
    return std::any_of(textures.texA.begin(), textures.texA.end(), named) ||
           std::any_of(textures.texB.begin(), textures.texB.end(), named);
}

} // namespace

Point cellCentre(CellIndex c, double y) {
    // Cells count from 1 along each row, hence the minus 1: cell 1 gives x and z of -13.5, and
    // cell boardColumns still falls in row 1.
    const int row = (c - 1) / boardColumns + 1;
    const int column = (c - 1) % boardColumns + 1;
    return {column - 15 + 0.5, y, row - 15 + 0.5};
}

void RenderTest::SetUp() {
    ASSERT_TRUE(openOffscreenContext(offscreen, width, height));
    resizeView(width, height);
    const std::filesystem::path back = std::filesystem::current_path();
    std::filesystem::current_path(pictureFolder());
    textures = ContextResources{};
    initGameState(state);
    initScene(testHost, textures);
    // Restored before the assertion, which leaves SetUp at once on failure and would strand later
    // tests in the picture folder.
    std::filesystem::current_path(back);
    ASSERT_TRUE(anyTexture(textures)) << "no picture was read from " << pictureFolder();
    // glNewList replaces a list of the same number, so this has to follow initScene for the
    // squares to be drawn.
    compileStandInMeshes();
    quietBoard();
}

void RenderTest::hideDecor() {
    for (unsigned int list : {titleTextList, keyHelpTextList, controlHintTextList, ornamentList}) {
        // An empty list draws nothing when called. Call this after SetUp, which would fill the
        // lists again.
        glNewList(list, GL_COMPILE);
        glEndList();
    }
}

void RenderTest::TearDown() { closeOffscreenContext(offscreen); }

void RenderTest::placeGroup(CellIndex centre) { placeTargetGroup(state.board.landedLayer, centre); }

void RenderTest::quietBoard() {
    state.board = Board{};
    // Placed after the reset, which would wipe the group too.
    placeGroup(keepAliveGroup);
    state.pieceHeight = spawnHeight;
    state.pieceCell = 0;
    state.cursorCell = 0;
    state.fallDelay = 1.0e9f;
    state.fallTimer = 0;
    state.hitFlash = 0;
    state.regenPending = 0;
    state.level = 1;
}

void RenderTest::frame() {
    drawFrame(state, testHost, textures);
    finishOffscreenFrame(offscreen);
}

namespace {

// The fixture's context as the window: frames drawn, finished so they can be read.
class FixtureLoop final : public LoopHost {
public:
    FixtureLoop(OffscreenContext& offscreen, const ContextResources& textures)
        : offscreen(offscreen), scene(textures) {}
    PointerPosition pointerPosition() override { return testHost.pointerPosition(); }
    void showErrorBox(const char* caption, const char* text) override {
        testHost.showErrorBox(caption, text);
    }
    // Leaves the state alone, so a pass works on what the test put there.
    bool applyEvents(GameState&) override { return true; }
    FrameDrawing* drawing() override { return &scene; }
    void present() override { finishOffscreenFrame(offscreen); }

private:
    OffscreenContext& offscreen;
    SceneDrawing scene;
};

} // namespace

void RenderTest::loopPass() {
    FixtureLoop loop(offscreen, textures);
    runLoopPass(state, loop);
}

std::string RenderTest::seenAt(Point point, Space space) const {
    std::array<GLdouble, 16> model{};
    std::array<GLdouble, 16> projection{};
    std::array<GLint, 4> viewport{};
    // Push and pop leave the scene's matrix as it was, provided modelview is the current matrix
    // mode.
    glPushMatrix();
    glLoadIdentity();
    if (space == Space::Board) {
        applyCameraTransform(state);
    }
    glGetDoublev(GL_MODELVIEW_MATRIX, model.data());
    glPopMatrix();
    glGetDoublev(GL_PROJECTION_MATRIX, projection.data());
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    GLdouble wx = 0;
    GLdouble wy = 0;
    GLdouble wz = 0;
    if (gluProject(point.x, point.y, point.z, model.data(), projection.data(), viewport.data(), &wx,
                   &wy, &wz) != GL_TRUE) {
        return "unprojectable";
    }
    // Window y counts from the bottom, as offscreenPixel does, so no flip is needed. Depth is not
    // compared: a surface in front of the point is what gets named.
    const int x = static_cast<int>(wx);
    const int y = static_cast<int>(wy);
    if (x < 0 || y < 0 || x >= offscreen.width || y >= offscreen.height) {
        return "off screen";
    }
    const std::uint32_t p = offscreenPixel(offscreen, x, y);
    // Red sits in the top byte and the casts keep the low eight bits: 0x11223344 gives 0x11, 0x22,
    // 0x33.
    return namePixel({static_cast<std::uint8_t>(p >> 24), static_cast<std::uint8_t>(p >> 16),
                      static_cast<std::uint8_t>(p >> 8)});
}

void RenderTest::keepShot(const std::string& name) const {
    // Without the variable no picture is written.
    if (const char* dir = std::getenv("ZELVO_TEST_SHOTS")) {
        writePng(std::string(dir) + "/" + name + ".png", offscreen.rgba.data(), offscreen.width,
                 offscreen.height, 4, true);
    }
}

} // namespace zelvo::testkit
