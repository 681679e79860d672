// Every model of the game, once: its name, the stem of its generated source, its display-list
// number and how its stored vertices are drawn. The mesh generator builds the models in this
// order (the lines and fonts of the texts are its own, found by the names here), the build rule
// reads the stems from the MESH lines below, and the lists are compiled and numbered from it.
// A model is added here and in the generator's builders, nowhere else.
#pragma once

#include <array>

namespace zelvo {

// How a model's stored vertices become the display list's: per axis, scaled and shifted on the
// way (coordinate * factor + offset), or divided by the factor. The mesh generator stores its
// models so that these give the shapes the frame lays out.
struct AxisTransform {
    double factor;
    double offset;
    bool divides;

    // The scale the axis is drawn at.
    constexpr double scale() const { return divides ? 1.0 / factor : factor; }
};

struct MeshTransform {
    AxisTransform x, y, z;
};

constexpr AxisTransform keepAxis{1.0, 0.0, false};
constexpr AxisTransform shrinkAxis{1.4, 0.0, true};

constexpr MeshTransform titleTransform{{1.5, 0.0, false}, {2.2, 0.2, false}, {4.5, 0.0, false}};
constexpr MeshTransform keyHelpTransform{keepAxis, keepAxis, {0.5, 0.0, false}};
constexpr MeshTransform ornamentTransform{keepAxis, keepAxis, keepAxis};
constexpr MeshTransform postTransform{{1.4, 0.5, false}, {5.0, 1.6, false}, {1.4, 0.5, false}};
constexpr MeshTransform newGameTransform{shrinkAxis, shrinkAxis, shrinkAxis};
constexpr MeshTransform controlHintTransform{
    {1.1, 0.5, false}, {1.6, 1.4, false}, {1.1, 0.5, false}};

// MESH(name, file stem, list number, transform). The English panels say what the three Russian
// ones say, in the same letters, and are drawn as their originals are.
// clang-format off
#define ZELVO_MESH_CATALOGUE(MESH)                                                          \
    MESH(titleText, title_text, 12, titleTransform)                                         \
    MESH(keyHelpText, key_help_text, 13, keyHelpTransform)                                  \
    MESH(ornament, ornament, 14, ornamentTransform)                                         \
    MESH(targetPost, target_post, 18, postTransform)                                        \
    MESH(newGameText, new_game_text, 23, newGameTransform)                                  \
    MESH(controlHintText, control_hint_text, 16, controlHintTransform)                      \
    MESH(englishKeyHelpText, english_key_help_text, 43, keyHelpTransform)                   \
    MESH(englishNewGameText, english_new_game_text, 44, newGameTransform)                   \
    MESH(englishControlHintText, english_control_hint_text, 45, controlHintTransform)
// clang-format on

enum class MeshRole {
#define ZELVO_MESH_ROLE(name, stem, list, transform) name,
    ZELVO_MESH_CATALOGUE(ZELVO_MESH_ROLE)
#undef ZELVO_MESH_ROLE
};

// Each model's display list, by name: titleTextList, ornamentList, ...
#define ZELVO_MESH_LIST(name, stem, list, transform) constexpr unsigned int name##List = list;
ZELVO_MESH_CATALOGUE(ZELVO_MESH_LIST)
#undef ZELVO_MESH_LIST

struct MeshEntry {
    MeshRole role;
    const char* name;
    const char* fileStem;
    unsigned int list;
    MeshTransform transform;
};

// In MeshRole order.
constexpr std::array meshCatalogue{
#define ZELVO_MESH_ENTRY(name, stem, list, transform)                                              \
    MeshEntry{MeshRole::name, #name, #stem, list, transform},
    ZELVO_MESH_CATALOGUE(ZELVO_MESH_ENTRY)
#undef ZELVO_MESH_ENTRY
};

constexpr int meshRoleCount = static_cast<int>(meshCatalogue.size());

// The faces the lettering is cut from, in the mesh generator's FontRole order, inside the fonts
// folder; the build rule reads the file names from these lines too.
constexpr std::array<const char*, 4> meshFontFiles{
    "DejaVuSans.ttf",
    "DejaVuSans-Bold.ttf",
    "DejaVuSans-BoldOblique.ttf",
    "DejaVuSansCondensed.ttf",
};

constexpr const MeshEntry& meshEntry(MeshRole role) {
    return meshCatalogue[static_cast<std::size_t>(role)];
}

} // namespace zelvo
