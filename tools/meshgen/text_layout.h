// The four lettered panels: their lines, faces, sizes and alignment, and how the lines are set.
#pragma once

#include "glyph_outline.h"

#include <string>
#include <vector>

namespace zelvo::meshgen {

enum class Alignment { centred, left };

// How the lettering reaches the height it is drawn at.
enum class HeightFit {
    stretch,     // the glyphs are drawn taller than the face's own proportions
    lineSpacing, // the glyphs keep their proportions and the lines are set further apart
};

struct TextLine {
    FontRole font;
    double size;      // in ems of the panel's base size
    std::string text; // UTF-8
};

struct TextPanel {
    std::string meshName;
    std::vector<TextLine> lines;
    Alignment alignment;
    HeightFit heightFit;
    Vec3 listFactors;    // the per-axis factors of the list's vertex transform
    Vec3 drawnSize;      // width, height and depth of the lettering as the list draws it
    double viewDistance; // nearest distance from the eye, for the flattening tolerance
    // How far, in pixels of a 1080-row screen at viewDistance, a flattened outline may stray
    // from the true one at detail 1. Thin regular strokes need a tighter bound than bold ones.
    double tolerancePixels;
};

// Title, key help, control hint and new-game text.
const std::vector<TextPanel>& textPanels();

// A panel's lines in another language. Each line takes the face and size of the original's line
// in its place, the lettering the original's letter size and line spacing, and the whole is
// centred where the original is; only the widths follow the words.
struct TranslatedPanel {
    std::string meshName;
    std::string originalName; // the meshName of the panel it translates
    std::vector<std::string> lines;
};

// The key help, control hint and new-game text in English.
const std::vector<TranslatedPanel>& translatedPanels();

const TextPanel& textPanelNamed(const std::string& meshName); // throws when there is none

// The original panel with the translation's lines in place of its own.
TextPanel translatedLines(const TranslatedPanel& translation);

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

// Baselines lie this many ems of the larger of two neighbouring lines apart, unless a panel
// spreads its lines to fill its height.
constexpr double fontBaselineStep = 1.25;

// Sets the lines one under another, each centred on x = 0 or all starting at one left edge.
// Throws when a face lacks a character.
TextLayout layoutText(const FontLibrary& fonts, const std::vector<TextLine>& lines,
                      Alignment alignment, double baselineStep = fontBaselineStep);

// The exact bounds of the inked outlines, in ems.
struct InkBox {
    double left = 1e300, right = -1e300, bottom = 1e300, top = -1e300;
    double width() const { return right - left; }
    double height() const { return top - bottom; }
};
InkBox inkBox(const FontLibrary& fonts, const TextLayout& layout);

// The baseline step the panel is set with: for HeightFit::lineSpacing the one that gives its
// lettering the proportions of drawnSize, otherwise fontBaselineStep.
double panelBaselineStep(const FontLibrary& fonts, const TextPanel& panel);

// The panel's lines as its mesh sets them.
TextLayout layoutPanel(const FontLibrary& fonts, const TextPanel& panel);

// Decodes UTF-8; throws on a malformed sequence.
std::vector<char32_t> decodeUtf8(const std::string& text);

} // namespace zelvo::meshgen
