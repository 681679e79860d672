// Compiling the lists records the models without drawing them, and gives the same lists in
// every new context.
#include "assets/mesh_lists.h"
#include "tools/meshview/mesh_scene.h"
#include "tools/offscreen/offscreen_context.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>

namespace zelvo {
namespace {

// Both tests take their list numbers from an array filled out of the mesh catalogue at compile
// time, so a new catalogue entry is covered without a change here. One takes a picture before and
// after compiling and asks OpenGL whether each number names a list. The other calls one
// compile-and-draw helper twice, each call opening and closing its own context, and compares the
// two sets of pictures index by index. Lists belong to a context, so opening one has to come
// before compiling.
constexpr auto meshListNumbers = [] {
    std::array<unsigned int, meshCatalogue.size()> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        numbers[i] = meshCatalogue[i].list;
    }
    return numbers;
}();

constexpr int side = 96;

// Every list drawn alone, each from its own view, as seen after a fresh compile.
std::vector<Picture> compileAndDrawEach() {
    OffscreenContext offscreen;
    // An EXPECT, as gtest's ASSERT macros return without a value and so do not compile in a
    // function that returns pictures.
    EXPECT_TRUE(openOffscreenContext(offscreen, side, side));
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustum(-0.05, 0.05, -0.05, 0.05, 0.1, 100.0);
    glMatrixMode(GL_MODELVIEW);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    compileMeshLists();
    const ContextResources noTextures; // the lists alone, untextured
    std::vector<Picture> pictures;
    for (unsigned int list : meshListNumbers) {
        drawSingleMesh(list, 30.0f, noTextures);
        pictures.push_back(capture(offscreen));
    }
    closeOffscreenContext(offscreen);
    return pictures;
}

TEST(MeshLists, CompilingDrawsNothingAndLeavesEveryListDefined) {
    OffscreenContext offscreen;
    ASSERT_TRUE(openOffscreenContext(offscreen, side, side));
    glClearColor(0.2f, 0.4f, 0.6f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-5, 5, -5, 5, -5, 5); // every model would cover pixels here if it were drawn
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    const Picture before = capture(offscreen);
    compileMeshLists();
    // OpenGL keeps an error until it is read, so this covers the set-up calls above as well as the
    // compilation.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    const Picture after = capture(offscreen);
    EXPECT_EQ(differingShare(before, after, 0), 0.0);
    for (unsigned int list : meshListNumbers) {
        EXPECT_TRUE(glIsList(list)) << "list " << list;
    }
    closeOffscreenContext(offscreen);
}

TEST(MeshLists, ANewContextGetsIdenticalLists) {
    const std::vector<Picture> first = compileAndDrawEach();
    const std::vector<Picture> second = compileAndDrawEach();
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(differingShare(first[i], second[i], 0), 0.0) << "list " << meshListNumbers[i];
        // Two empty pictures would also be identical, hence the second comparison with an all-zero
        // one. It is built from the same side, so the sizes agree.
        EXPECT_GT(differingShare(first[i],
                                 Picture{side, side, std::vector<std::uint8_t>(side * side * 4, 0)},
                                 0),
                  0.01)
            << "list " << meshListNumbers[i] << " shows nothing";
    }
}

} // namespace
} // namespace zelvo
