// Extruded solid lettering: glyph outlines filled by the GLU tessellator (holes included) for
// the front and back, joined by side walls.
#pragma once

#include "text_layout.h"

namespace zelvo::meshgen {

// detail multiplies the pieces of every curve; 1 is what the game ships.
GeneratedMesh buildTextMesh(const FontLibrary& fonts, const TextPanel& panel, int detail);

// Ems to world units, as buildTextMesh sets the panel: its lettering is listFactors.x wide.
double displayUnitsPerEm(const FontLibrary& fonts, const TextPanel& panel);

} // namespace zelvo::meshgen
