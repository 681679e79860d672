// Extruded solid lettering: glyph outlines filled by the GLU tessellator (holes included) for
// the front and back, joined by side walls.
#pragma once

#include "text_layout.h"

namespace zelvo::meshgen {

// tolerancePixels: how far the flattened outline may stray from the true one on a 1080-row
// screen at the panel's view distance, at detail 1.
GeneratedMesh buildTextMesh(const FontLibrary& fonts, const TextPanel& panel, int detail,
                            double tolerancePixels);

// Ems to world units, as buildTextMesh sets the panel: its lettering is listFactors.x wide.
double displayUnitsPerEm(const FontLibrary& fonts, const TextPanel& panel);

} // namespace zelvo::meshgen
