#include "mesh_catalogue.h"

#include "solid_meshes.h"
#include "text_mesh.h"

#include <stdexcept>

namespace zelvo::meshgen {

std::vector<CatalogueEntry> generateMeshes(const FontLibrary& fonts, int detail) {
    auto text = [&](const char* name) {
        return buildTextMesh(fonts, textPanelNamed(name), detail);
    };
    auto translated = [&](const std::string& name) {
        for (const TranslatedPanel& panel : translatedPanels()) {
            if (panel.meshName == name) {
                return buildTranslatedMesh(fonts, panel, detail);
            }
        }
        throw std::runtime_error("no translated panel " + name);
    };
    std::vector<CatalogueEntry> entries;
    entries.push_back({text("titleText"), "title_text"});
    entries.push_back({text("keyHelpText"), "key_help_text"});
    entries.push_back({buildOrnament(), "ornament"});
    entries.push_back({buildTargetPost(detail, postTolerancePixels), "target_post"});
    entries.push_back({text("newGameText"), "new_game_text"});
    entries.push_back({text("controlHintText"), "control_hint_text"});
    entries.push_back({translated("englishKeyHelpText"), "english_key_help_text"});
    entries.push_back({translated("englishNewGameText"), "english_new_game_text"});
    entries.push_back({translated("englishControlHintText"), "english_control_hint_text"});
    return entries;
}

} // namespace zelvo::meshgen
