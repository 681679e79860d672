// The six models of the game, generated for one detail level.
#pragma once

#include "glyph_outline.h"
#include "mesh_builder.h"

#include <string>
#include <vector>

namespace zelvo::meshgen {

// How far a flattened outline may stray from the true curve on screen, at detail 1.
constexpr double shippedTolerancePixels = 0.3;
// The post is drawn eight times over and is seen mostly from further away than its nearest.
constexpr double postTolerancePixels = 0.35;

struct CatalogueEntry {
    GeneratedMesh mesh;
    std::string fileStem; // the generated source is <fileStem>.cpp
};

// In MeshRole order: title, key help, ornament, post, new-game text, control hint.
std::vector<CatalogueEntry> generateMeshes(const FontLibrary& fonts, int detail);

} // namespace zelvo::meshgen
