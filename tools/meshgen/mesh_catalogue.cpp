#include "mesh_catalogue.h"

#include "solid_meshes.h"
#include "text_mesh.h"

#include <stdexcept>

namespace zelvo::meshgen {

namespace {

const TextPanel& panelNamed(const std::string& name) {
    for (const TextPanel& panel : textPanels()) {
        if (panel.meshName == name) {
            return panel;
        }
    }
    throw std::runtime_error("no text panel " + name);
}

} // namespace

std::vector<CatalogueEntry> generateMeshes(const FontLibrary& fonts, int detail) {
    auto text = [&](const char* name) { return buildTextMesh(fonts, panelNamed(name), detail); };
    std::vector<CatalogueEntry> entries;
    entries.push_back({text("titleText"), "title_text"});
    entries.push_back({text("keyHelpText"), "key_help_text"});
    entries.push_back({buildOrnament(), "ornament"});
    entries.push_back({buildTargetPost(detail, postTolerancePixels), "target_post"});
    entries.push_back({text("newGameText"), "new_game_text"});
    entries.push_back({text("controlHintText"), "control_hint_text"});
    return entries;
}

} // namespace zelvo::meshgen
