// Extruded solid lettering: glyph outlines filled by the GLU tessellator (holes included) for
// the front and back, joined by side walls.
#pragma once

#include "text_layout.h"

namespace zelvo::meshgen {

// detail multiplies the pieces of every curve; 1 is what the game ships.
GeneratedMesh buildTextMesh(const FontLibrary& fonts, const TextPanel& panel, int detail);

// The translation at its original's letter size and line spacing, centred where it is.
GeneratedMesh buildTranslatedMesh(const FontLibrary& fonts, const TranslatedPanel& translation,
                                  int detail);

// Ems to world units along x and y, as buildTextMesh sets the panel: its inked lettering is
// drawnSize.x wide and drawnSize.y high.
Vec2 displayUnitsPerEm(const FontLibrary& fonts, const TextPanel& panel);

} // namespace zelvo::meshgen
