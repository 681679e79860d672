// zelvo3d-meshview shots DIR        pictures of every model face-on and turned, and placed
// zelvo3d-meshview compare WxH [N]  share of pixels that differ between the shipped meshes and
//                                 the four-times-finer ones: the models as placed, and the
//                                 game's frame after N frames (default 3)
// Run from the folder that holds "picture" and "picture1".
#include "assets/mesh_lists.h"
#include "tools/meshview/scene_render.h"

#include <cstdio>
#include <string>

namespace {

using namespace zelvo;

struct Shot {
    const char* name;
    unsigned int list;
};

constexpr Shot shots[] = {
    {"title_text", titleTextList},      {"key_help_text", keyHelpTextList},
    {"ornament", ornamentList},         {"target_post", targetPostList},
    {"new_game_text", newGameTextList}, {"control_hint_text", controlHintTextList},
};

int writeShots(const std::string& folder) {
    for (const Shot& shot : shots) {
        for (const auto& [suffix, yaw] : {std::pair{"face_on", 0.0f}, std::pair{"turned", 40.0f}}) {
            Picture picture;
            const std::string path = folder + "/" + shot.name + "_" + suffix + ".png";
            if (!renderSingleMesh(shot.list, yaw, 800, 600, picture) ||
                !savePicture(picture, path)) {
                std::fprintf(stderr, "cannot write %s\n", path.c_str());
                return 1;
            }
        }
    }
    Picture placed;
    if (!renderScene(SceneKind::placedMeshes, shippedMeshes, 1920, 1080, 0, placed) ||
        !savePicture(placed, folder + "/placed_1920x1080.png")) {
        return 1;
    }
    Picture frame;
    if (!renderScene(SceneKind::fullFrame, shippedMeshes, 1920, 1080, 3, frame) ||
        !savePicture(frame, folder + "/frame_1920x1080.png")) {
        return 1;
    }
    return 0;
}

int compare(int width, int height, int frames) {
    constexpr int thresholds[] = {0, 8, 24};
    for (const auto& [name, kind] : {std::pair{"models as placed", SceneKind::placedMeshes},
                                     std::pair{"game frame", SceneKind::fullFrame}}) {
        Picture shipped;
        Picture fine;
        if (!renderScene(kind, shippedMeshes, width, height, frames, shipped) ||
            !renderScene(kind, fineMeshes, width, height, frames, fine)) {
            std::fprintf(stderr, "no offscreen context\n");
            return 1;
        }
        std::printf("%-17s %dx%d:", name, width, height);
        for (int threshold : thresholds) {
            std::printf("  differ by >%d: %.3f%%", threshold,
                        100.0 * differingShare(shipped, fine, threshold));
        }
        std::printf("\n");
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 2 ? argv[1] : "";
    if (mode == "shots") {
        return writeShots(argv[2]);
    }
    int width = 0;
    int height = 0;
    if (mode == "compare" && std::sscanf(argv[2], "%dx%d", &width, &height) == 2 && width > 0 &&
        height > 0) {
        return compare(width, height, argc > 3 ? std::stoi(argv[3]) : 3);
    }
    std::fprintf(stderr, "usage: zelvo3d-meshview shots DIR | compare WxH [frames]\n");
    return 2;
}
