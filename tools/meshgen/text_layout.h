// The four lettered panels: their lines, faces, sizes and alignment, and how the lines are set.
#pragma once

#include "glyph_outline.h"

#include <string>
#include <vector>

namespace zelvo::meshgen {

enum class Alignment { centred, left };

struct TextLine {
    FontRole font;
    double size;      // in ems of the panel's base size
    std::string text; // UTF-8
};

struct TextPanel {
    std::string meshName;
    std::vector<TextLine> lines;
    Alignment alignment;
    Vec3 listFactors;    // the per-axis factors of the list's vertex transform
    double displayDepth; // extrusion depth as drawn, in world units
    double viewDistance; // nearest distance from the eye, for the flattening tolerance
    // How far, in pixels of a 1080-row screen at viewDistance, a flattened outline may stray
    // from the true one at detail 1. Thin regular strokes need a tighter bound than bold ones.
    double tolerancePixels;
};

// Title, key help, control hint and new-game text.
const std::vector<TextPanel>& textPanels();

struct PlacedGlyph {
    FontRole font;
    unsigned int glyphIndex;
    Vec2 origin;    // pen position on the baseline, in ems
    double scale;   // ems per font unit
    double advance; // in ems
    int line;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs; // spaces included, so that every character has its cell
    std::vector<double> baselines;   // per line, in ems
};

// Sets the lines one under another, each centred on x = 0 or all starting at one left edge.
// Throws when a face lacks a character.
TextLayout layoutText(const FontLibrary& fonts, const std::vector<TextLine>& lines,
                      Alignment alignment);

// Decodes UTF-8; throws on a malformed sequence.
std::vector<char32_t> decodeUtf8(const std::string& text);

} // namespace zelvo::meshgen
