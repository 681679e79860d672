/*
 * Builds each model of meshCatalogue in turn and returns them in that order, paired with their
 * file stems. buildMesh picks the builder for an entry, and generateMeshes checks that the result
 * bears the entry's name.
 */
#include "mesh_catalogue.h"

#include "solid_meshes.h"
#include "text_mesh.h"

#include <stdexcept>

namespace zelvo::meshgen {

namespace {

// The text panels are found by the catalogue's names; the two solid models by their roles.
GeneratedMesh buildMesh(const FontLibrary& fonts, const MeshEntry& entry, int detail) {
    if (entry.role == MeshRole::ornament) {
        return buildOrnament();
    }
    if (entry.role == MeshRole::targetPost) {
        return buildTargetPost(detail, postTolerancePixels);
    }
    for (const TranslatedPanel& panel : translatedPanels()) {
        if (panel.meshName == entry.name) {
            return buildTranslatedMesh(fonts, panel, detail);
        }
    }
    // Reached only when no translated panel has the name, so the lookup among the plain text
    // panels comes last.
    return buildTextMesh(fonts, textPanelNamed(entry.name), detail);
}

} // namespace

std::vector<CatalogueEntry> generateMeshes(const FontLibrary& fonts, int detail) {
    std::vector<CatalogueEntry> entries;
    for (const MeshEntry& entry : meshCatalogue) {
        entries.push_back({buildMesh(fonts, entry, detail), entry.fileStem});
        // The builders set their own names, so this catches an entry paired with the wrong builder
        // before it is written under its file stem.
        if (entries.back().mesh.name != entry.name) {
            throw std::runtime_error("the builder of " + std::string(entry.name) + " made " +
                                     entries.back().mesh.name);
        }
    }
    return entries;
}

} // namespace zelvo::meshgen
