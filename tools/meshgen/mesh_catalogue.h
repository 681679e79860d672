// The models of the game, generated for one detail level.
#pragma once

#include "glyph_outline.h"
#include "mesh_builder.h"

#include <string>
#include <vector>

namespace zelvo::meshgen {

// How far the post's silhouette may stray on a 1080-row screen at its nearest, at detail 1. It
// is drawn eight times over and mostly seen from further away than its nearest.
constexpr double postTolerancePixels = 0.8;

struct CatalogueEntry {
    GeneratedMesh mesh;
    std::string fileStem; // the generated source is <fileStem>.cpp
};

// Every model of the mesh catalogue, in its order.
std::vector<CatalogueEntry> generateMeshes(const FontLibrary& fonts, int detail);

} // namespace zelvo::meshgen
