// Pictures of the game's models, and the shipped tessellation measured against the
// four-times-finer one; see --help.
#include "assets/mesh_lists.h"
#include "tools/command_line/command_line.h"
#include "tools/meshview/scene_render.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

using namespace zelvo;

// The default of 3 frames is repeated in runCompare, so the two must change together.
constexpr cli::Usage usage{"zelvo3d-meshview", R"(Usage: zelvo3d-meshview shots DIR
       zelvo3d-meshview compare WxH [FRAMES]

Run from the folder that holds "picture" and "picture1".

  shots DIR             write pictures of every model, face-on and turned, and of the models
                        as placed and the game's frame at 1920x1080, into DIR
  compare WxH [FRAMES]  print the share of pixels that differ between the shipped meshes and
                        the four-times-finer ones: for the models as placed, and for the
                        game's frame after FRAMES frames (default 3)
  -h, --help            this text

Exit status: 0 done, 1 no offscreen context or a picture not written, 2 bad options.
)"};

// These limits also keep the casts to int in runCompare free of loss.
constexpr long largestSide = 8192;
constexpr long mostFrames = 100000;

// The name becomes part of the picture's file name, so it must be unique within the table or one
// picture overwrites another.
struct Shot {
    const char* name;
    unsigned int list;
};

constexpr Shot shots[] = {
    {"title_text", titleTextList},
    {"key_help_text", keyHelpTextList},
    {"ornament", ornamentList},
    {"target_post", targetPostList},
    {"new_game_text", newGameTextList},
    {"control_hint_text", controlHintTextList},
    {"english_key_help_text", englishKeyHelpTextList},
    {"english_new_game_text", englishNewGameTextList},
    {"english_control_hint_text", englishControlHintTextList},
};

// Writes two views of each of the nine models and then two whole scenes, 20 pictures in all. The
// first failure ends the run with status 1 and leaves the earlier pictures in place.
int writeShots(const std::string& folder) {
    for (const Shot& shot : shots) {
        for (const auto& [suffix, yaw] : {std::pair{"face_on", 0.0f}, std::pair{"turned", 40.0f}}) {
            Picture picture;
            const std::string path = folder + "/" + shot.name + "_" + suffix + ".png";
            // The order matters: a picture is saved only after it was rendered.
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

// Both renderings get the same scene, size and frame count, so that the mesh set is the only
// argument that differs between them.
int compare(int width, int height, int frames) {
    // The share is counted once per threshold from the same two pictures, so exact differences and
    // clearly larger ones can be told apart without rendering again.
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
        // The padding to 17 fits the longer name, which has 16 characters, and lines up the two
        // rows.
        std::printf("%-17s %dx%d:", name, width, height);
        for (int threshold : thresholds) {
            std::printf("  differ by >%d: %.3f%%", threshold,
                        100.0 * differingShare(shipped, fine, threshold));
        }
        std::printf("\n");
    }
    return 0;
}

// Reads argv[2] unchecked; main calls it only with three or four arguments.
int runCompare(int argc, char** argv) {
    const std::string_view size = argv[2];
    const std::size_t x = size.find('x');
    long width = 0;
    long height = 0;
    long frames = 3;
    // The test for a missing x must come first. Otherwise x + 1 would wrap to 0, and "800" would
    // be taken as both width and height. For "1920x1080" x is 4, so the height is read from
    // position 5.
    if (x == std::string_view::npos || !cli::parseWhole(size.substr(0, x), 1, largestSide, width) ||
        !cli::parseWhole(size.substr(x + 1), 1, largestSide, height)) {
        return cli::refuse(usage, "compare takes WIDTHxHEIGHT, not \"" + std::string(size) + "\"");
    }
    // Without the fourth argument frames keeps its 3; zero is accepted.
    if (argc == 4 && !cli::parseWhole(argv[3], 0, mostFrames, frames)) {
        return cli::refuse(usage, "FRAMES takes a whole number 0.." + std::to_string(mostFrames));
    }
    return compare(static_cast<int>(width), static_cast<int>(height), static_cast<int>(frames));
}

} // namespace

int main(int argc, char** argv) {
    // Help is handled before the other checks, so asking for it works even beside arguments that
    // would be refused.
    if (cli::asksForHelp(argc, argv)) {
        return cli::printHelp(usage);
    }
    if (const char* option = cli::firstOptionLike(argc, argv, 1)) {
        return cli::refuse(usage, "unknown option " + std::string(option));
    }
    // argv[1] is read only if it is there; with no arguments neither mode matches and the last
    // line refuses.
    const std::string_view mode = argc > 1 ? argv[1] : "";
    // The exact count makes a missing or surplus argument fall through to the refusal as well.
    if (mode == "shots" && argc == 3) {
        return writeShots(argv[2]);
    }
    if (mode == "compare" && (argc == 3 || argc == 4)) {
        return runCompare(argc, argv);
    }
    return cli::refuse(usage, "expected shots DIR or compare WxH [FRAMES]");
}
