// The shipped tessellation loses nothing visible: against the same scene with every curve and
// the post's turn four times finer, at 1920 by 1080, under half a percent of pixels change
// visibly. Run from the source folder, so that the pictures load as in the game.
#include "tools/meshview/scene_render.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace zelvo {
namespace {

constexpr int visibleStep = 24; // a colour step of about a tenth, in any channel
constexpr double allowedShare = 0.005;

struct SceneCase {
    const char* name;
    SceneKind kind;
};

class DetailDifference : public testing::TestWithParam<SceneCase> {};

TEST_P(DetailDifference, ShippedMeshesLookLikeTheFourTimesFinerOnes) {
    Picture shipped;
    Picture fine;
    ASSERT_TRUE(renderScene(GetParam().kind, shippedMeshes, 1920, 1080, 3, shipped));
    ASSERT_TRUE(renderScene(GetParam().kind, fineMeshes, 1920, 1080, 3, fine));
    const double share = differingShare(shipped, fine, visibleStep);
    std::printf("%s: %.3f %% of the pixels differ visibly\n", GetParam().name, share * 100);
    EXPECT_LT(share, allowedShare);
}

const SceneCase sceneCases[] = {{"ModelsAsPlaced", SceneKind::placedMeshes},
                                {"GameFrame", SceneKind::fullFrame}};

INSTANTIATE_TEST_SUITE_P(Scenes, DetailDifference, testing::ValuesIn(sceneCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zelvo
