/*
 * Holds the wording of the lettered panels and turns lines of text into glyph positions, measured
 * in ems. Lines go through decodeUtf8 into layoutText, which places glyphs along descending
 * baselines; inkBox then measures the drawn outlines of such a layout. layoutPanel joins the two:
 * panelBaselineStep may lay the text out several times to find a line distance, and the last
 * layout uses that distance. A translation starts as a copy of its original panel, found by name,
 * with the texts exchanged line by line.
 */
#include "text_layout.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include FT_BBOX_H

namespace zelvo::meshgen {

namespace {

using F = FontRole;
using H = HeightFit;

} // namespace

// The table is built on the first call and lives until the program ends, so references to its
// panels stay valid. The initialisers follow the field order of TextPanel; the last two numbers
// are viewDistance and tolerancePixels.
const std::vector<TextPanel>& textPanels() {
    static const std::vector<TextPanel> panels = {
        {"titleText",
         {{F::sansBoldOblique, 1.0, "Zelvo 3D"}},
         Alignment::centred,
         H::stretch,
         listFactorsOf(MeshRole::titleText),
         {1.5, 0.344, 0.222},
         3.9,
         0.3},
        {"keyHelpText",
         {{F::sansBoldOblique, 1.3, "Кнопки"},
          {F::sans, 1.0, "\"O\" \"P\" - влево вправо"},
          {F::sans, 1.0, "\"I\" \"K\" - вверх вниз"},
          {F::sans, 1.0, "\"Y\" - цвет"},
          {F::sans, 1.0, "\"D\" - новая игра"},
          {F::sans, 1.0, "\"M\" - игра программы"},
          {F::sans, 1.0, "\"N\" - доска + -"}},
         Alignment::centred,
         H::stretch,
         listFactorsOf(MeshRole::keyHelpText),
         {1.0, 0.794, 0.06},
         6.0,
         0.15},
        {"controlHintText",
         {{F::sansCondensed, 1.0, "Управление \"стрелками\""},
          {F::sansCondensed, 1.0, "Выбор \"T\""}},
         Alignment::centred,
         H::stretch,
         listFactorsOf(MeshRole::controlHintText),
         {1.1, 0.288, 0.064},
         6.4,
         0.15},
        {"newGameText",
         {{F::sansBold, 1.25, "Новая игра"},
          {F::sansBold, 0.85, "\"1\" - обычная"},
          {F::sansBold, 0.85, "\"2\" - fram"},
          {F::sansBold, 0.85, "\"3\" - drox"},
          {F::sansBold, 0.85, "\"4\" - unise"}},
         Alignment::left,
         H::lineSpacing,
         listFactorsOf(MeshRole::newGameText),
         {1 / 1.4, 0.676, 0.102},
         3.9,
         0.25},
    };
    return panels;
}

// Lines are matched to the original's by position, so their order and number must follow
// textPanels. The second string must equal a meshName there, or textPanelNamed throws.
const std::vector<TranslatedPanel>& translatedPanels() {
    static const std::vector<TranslatedPanel> panels = {
        {"englishKeyHelpText",
         "keyHelpText",
         {"Keys", "\"O\" \"P\" - left right", "\"I\" \"K\" - up down", "\"Y\" - colour",
          "\"D\" - new game", "\"M\" - computer plays", "\"N\" - board + -"}},
        {"englishControlHintText",
         "controlHintText",
         {"Steer with the \"arrows\"", "Select \"T\""}},
        {"englishNewGameText",
         "newGameText",
         {"New game", "\"1\" - normal", "\"2\" - fram", "\"3\" - drox", "\"4\" - unise"}},
    };
    return panels;
}

// The result refers into the static table, so a caller may keep it without copying.
const TextPanel& textPanelNamed(const std::string& meshName) {
    for (const TextPanel& panel : textPanels()) {
        if (panel.meshName == meshName) {
            return panel;
        }
    }
    throw std::runtime_error("no text panel " + meshName);
}

TextPanel translatedLines(const TranslatedPanel& translation) {
    TextPanel panel = textPanelNamed(translation.originalName);
    // The loop below indexes both lists with one counter, so the counts must agree before it
    // starts.
    if (translation.lines.size() != panel.lines.size()) {
        throw std::runtime_error(translation.meshName + " has not as many lines as its original");
    }
    // Everything else stays the original's, drawnSize included. That size therefore describes the
    // original's words, and scaling the translation's own ink to it would squeeze or stretch the
    // letters.
    panel.meshName = translation.meshName;
    for (std::size_t i = 0; i < panel.lines.size(); ++i) {
        panel.lines[i].text = translation.lines[i];
    }
    return panel;
}

std::vector<char32_t> decodeUtf8(const std::string& text) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The high bits of the lead byte give the sequence length: 110 means two bytes, 1110
        // three, 11110 four. A continuation byte in lead position matches none of them and gets 0,
        // which also keeps the loop from standing still.
        const int length = lead < 0x80         ? 1
                           : (lead >> 5) == 6  ? 2
                           : (lead >> 4) == 14 ? 3
                           : (lead >> 3) == 30 ? 4
                                               : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
            throw std::runtime_error("malformed UTF-8 in " + text);
        }
        // The shift leaves just the payload bits of the lead byte: 0x1F for two bytes, 0x0F for
        // three, 0x07 for four. For the bytes D0 9A the lead gives 0x10, and adding the six bits
        // 0x1A makes 0x41A.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next >> 6) != 2) {
                throw std::runtime_error("malformed UTF-8 in " + text);
            }
            c = (c << 6) | (next & 0x3F);
        }
        out.push_back(c);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

// Needs at least one line, because the widest width is read from the list without a check. The
// first baseline is y = 0 and later ones are negative.
TextLayout layoutText(const FontLibrary& fonts, const std::vector<TextLine>& lines,
                      Alignment alignment, double baselineStep) {
    TextLayout layout;
    std::vector<double> widths;
    double baseline = 0;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const TextLine& line = lines[l];
        FT_Face face = fonts.face(line.font);
        const double scale = line.size / face->units_per_EM;
        if (l > 0) {
            // The larger neighbour sets the gap, so a big heading keeps its distance on both
            // sides. Sizes 1.3, 1.0, 1.0 at step 1.25 give baselines 0, -1.625 and -2.875.
            baseline -= baselineStep * std::max(lines[l - 1].size, line.size);
        }
        layout.baselines.push_back(baseline);
        double pen = 0;
        for (char32_t c : decodeUtf8(line.text)) {
            const unsigned int glyph = FT_Get_Char_Index(face, c);
            // FreeType returns index 0 for a character the face does not map; going on would draw
            // the face's missing-glyph shape.
            if (glyph == 0) {
                throw std::runtime_error("the face lacks a character of " + line.text);
            }
            const double advance =
                static_cast<double>(fonts.loadGlyph(line.font, glyph)->advance.x) * scale;
            layout.glyphs.push_back(
                {line.font, glyph, {pen, baseline}, scale, advance, static_cast<int>(l)});
            pen += advance;
        }
        widths.push_back(pen);
    }
    // Shifting has to wait until all widths are known. For widths 4 and 6, centred lines start at
    // -2 and -3, while left-aligned ones both start at -3, which centres the block as a whole.
    const double widest = *std::max_element(widths.begin(), widths.end());
    for (PlacedGlyph& g : layout.glyphs) {
        const double width = widths[static_cast<std::size_t>(g.line)];
        g.origin.x -= alignment == Alignment::centred ? 0.5 * width : 0.5 * widest;
    }
    return layout;
}

InkBox inkBox(const FontLibrary& fonts, const TextLayout& layout) {
    InkBox box;
    for (const PlacedGlyph& g : layout.glyphs) {
        FT_BBox b;
        FT_Outline_Get_BBox(&fonts.loadGlyph(g.font, g.glyphIndex)->outline, &b);
        // An outline without ink must not count, or its empty box would pull the bounds towards
        // the pen position. If no glyph has ink, the box keeps its inverted start values and its
        // width is negative.
        if (b.xMax <= b.xMin) {
            continue; // a space
        }
        box.left = std::min(box.left, g.origin.x + static_cast<double>(b.xMin) * g.scale);
        box.right = std::max(box.right, g.origin.x + static_cast<double>(b.xMax) * g.scale);
        box.bottom = std::min(box.bottom, g.origin.y + static_cast<double>(b.yMin) * g.scale);
        box.top = std::max(box.top, g.origin.y + static_cast<double>(b.yMax) * g.scale);
    }
    return box;
}

double panelBaselineStep(const FontLibrary& fonts, const TextPanel& panel) {
    if (panel.heightFit != HeightFit::lineSpacing || panel.lines.size() < 2) {
        return fontBaselineStep;
    }
    // The ink's height grows in step with the baseline step while the same glyphs stay highest
    // and lowest, and its width does not change, so a few secant steps land on it.
    auto shortfall = [&](double step) {
        // Positive when the ink is too low for the proportions of drawnSize, so the lines must
        // move apart. With drawnSize 1/1.4 by 0.676, the wanted height is about 0.946 of the ink's
        // width.
        const InkBox ink = inkBox(fonts, layoutText(fonts, panel.lines, panel.alignment, step));
        return ink.width() * panel.drawnSize.y / panel.drawnSize.x - ink.height();
    };
    double a = fontBaselineStep;
    double b = 2 * fontBaselineStep;
    double fa = shortfall(a);
    for (int i = 0; i < 8; ++i) {
        const double fb = shortfall(b);
        // Equal values would make the secant's divisor zero, so the search ends there as well as
        // on success.
        if (std::fabs(fb) < 1e-9 || fb == fa) {
            break;
        }
        // The line through the last two samples is followed to zero. Shortfalls 2 at step 1.25 and
        // -1 at step 2.5 give 2.5 - 1.25 / 3, about 2.083.
        const double next = b - fb * (b - a) / (fb - fa);
        a = b;
        fa = fb;
        b = next;
    }
    return b;
}

// The step comes from this panel's own words. A translation that must keep its original's spacing
// calls layoutText with the original's step instead.
TextLayout layoutPanel(const FontLibrary& fonts, const TextPanel& panel) {
    return layoutText(fonts, panel.lines, panel.alignment, panelBaselineStep(fonts, panel));
}

} // namespace zelvo::meshgen
