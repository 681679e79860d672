// Each lettered list, drawn face-on, has the silhouette of its lines as FreeType itself renders
// them in the same faces, stretched as the list stretches them: glyph by glyph, so that one
// wrong letter or a mirrored line fails. An English panel is held to its Russian original's
// scale and line spacing, with its lettering centred where the original's is.
#include "assets/mesh_lists.h"
#include "tools/meshgen/mesh_catalogue.h"
#include "tools/meshgen/text_mesh.h"
#include "tools/offscreen/offscreen_context.h"
#include "tools/offscreen/png_writer.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include FT_OUTLINE_H

namespace zelvo {
namespace {

using namespace meshgen;

// Every case renders the same lines twice, through FreeType's rasteriser and by calling the
// compiled list in an offscreen context, and compares the two masks glyph by glyph. compare() runs
// the whole path: it lays the lines out in the original panel's style, works out how ems became
// stored coordinates, picks one pixel frame for both renderings and returns the worst glyph's
// overlap. Sharing the layout and the frame is what lets pixels be compared directly. Two further
// tests send a mirrored drawing and a misspelt line down the same path and need the overlap to
// drop below the same limit.
struct ListPlacement {
    double factor[2];
    double offset[2];
};

// The lines are written out here rather than read from the generator's panels, so a changed word
// there shows up as a mismatch. An English case names the Russian panel as its original and
// repeats that panel's placement.
struct ExpectedText {
    const char* meshName;
    const char* originalName; // the panel whose size it takes; its own name for an original
    MeshRole role;
    unsigned int list;
    ListPlacement placement; // x and y of the list's vertex transform
    std::vector<std::string> lines;
};

const ExpectedText expectedTexts[] = {
    {"titleText",
     "titleText",
     MeshRole::titleText,
     titleTextList,
     {{1.5, 2.2}, {0.0, 0.2}},
     {"Zelvo 3D"}},
    {"keyHelpText",
     "keyHelpText",
     MeshRole::keyHelpText,
     keyHelpTextList,
     {{1.0, 1.0}, {0.0, 0.0}},
     {"Кнопки", "\"O\" \"P\" - влево вправо", "\"I\" \"K\" - вверх вниз", "\"Y\" - цвет",
      "\"D\" - новая игра", "\"M\" - игра программы", "\"N\" - доска + -"}},
    {"controlHintText",
     "controlHintText",
     MeshRole::controlHintText,
     controlHintTextList,
     {{1.1, 1.6}, {0.5, 1.4}},
     {"Управление \"стрелками\"", "Выбор \"T\""}},
    {"newGameText",
     "newGameText",
     MeshRole::newGameText,
     newGameTextList,
     {{1 / 1.4, 1 / 1.4}, {0.0, 0.0}},
     {"Новая игра", "\"1\" - обычная", "\"2\" - fram", "\"3\" - drox", "\"4\" - unise"}},
    {"englishKeyHelpText",
     "keyHelpText",
     MeshRole::englishKeyHelpText,
     englishKeyHelpTextList,
     {{1.0, 1.0}, {0.0, 0.0}},
     {"Keys", "\"O\" \"P\" - left right", "\"I\" \"K\" - up down", "\"Y\" - colour",
      "\"D\" - new game", "\"M\" - computer plays", "\"N\" - board + -"}},
    {"englishControlHintText",
     "controlHintText",
     MeshRole::englishControlHintText,
     englishControlHintTextList,
     {{1.1, 1.6}, {0.5, 1.4}},
     {"Steer with the \"arrows\"", "Select \"T\""}},
    {"englishNewGameText",
     "newGameText",
     MeshRole::englishNewGameText,
     englishNewGameTextList,
     {{1 / 1.4, 1 / 1.4}, {0.0, 0.0}},
     {"New game", "\"1\" - normal", "\"2\" - fram", "\"3\" - drox", "\"4\" - unise"}},
};

// Fine enough that the thinnest strokes (i, l, r) are many pixels wide.
constexpr double pixelsPerEm = 192.0;
constexpr double marginPixels = 12.0;
// One limit serves both directions: a correct list must lie above it for its worst glyph, a
// mirrored or misspelt one below it.
constexpr double glyphOverlapNeeded = 0.9;

const char* fontFolder() { return ZELVO_FONT_DIR; }

const TextPanel& generatorPanel(const std::string& name) {
    for (const TextPanel& panel : textPanels()) {
        if (panel.meshName == name) {
            return panel;
        }
    }
    throw std::runtime_error("no panel " + name);
}

// Translations are searched first; any other name goes to generatorPanel(), which throws if it is
// unknown.
GeneratedMesh generatedMesh(const FontLibrary& fonts, const std::string& name) {
    for (const TranslatedPanel& panel : translatedPanels()) {
        if (panel.meshName == name) {
            return buildTranslatedMesh(fonts, panel, 1);
        }
    }
    return buildTextMesh(fonts, generatorPanel(name), 1);
}

// How the list stores ems: stored = em * unitsPerEm * scale + offset, per axis.
struct EmPlacement {
    Vec2 unitsPerEm;
    double scale[2];
    double offset[2];
};

// Pixels are stored row by row. at() does not check its arguments, so callers keep x and y inside
// the mask. Holding just 0 or 1 lets glyphOverlap() count pixels with & and |.
struct Mask {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> ink; // 0 or 1, bottom row first
    std::uint8_t at(int x, int y) const {
        return ink[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                   static_cast<std::size_t>(x)];
    }
};

// An em x lands on pixel (x - originX) * pixelsPerEmX, and y likewise. Both renderings must use
// the same frame.
struct Frame {
    double originX, originY; // ems at pixel (0, 0)
    double pixelsPerEmX, pixelsPerEmY;
    int width, height;
};

// Reaches addSpans() through FreeType's untyped user pointer. It borrows the coverage buffer,
// which has to outlive the rendering.
struct Spans {
    std::vector<std::uint8_t>* coverage;
    int width;
};

void addSpans(int y, int count, const FT_Span* spans, void* user) {
    Spans& s = *static_cast<Spans*>(user);
    for (int i = 0; i < count; ++i) {
        for (int x = spans[i].x; x < spans[i].x + spans[i].len; ++x) {
            // Keeps the larger value where neighbouring glyphs touch the same pixel: 200 followed
            // by 90 stays 200. The index is not checked; the clip box set by the caller keeps it
            // in range.
            auto& c = (*s.coverage)[static_cast<std::size_t>(y * s.width + x)];
            c = std::max(c, spans[i].coverage);
        }
    }
}

// FreeType's own anti-aliased rendering of the laid-out glyphs, cut at half coverage.
Mask renderWithFreeType(const FontLibrary& fonts, const TextLayout& layout, const Frame& frame) {
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(frame.width * frame.height), 0);
    Spans spans{&coverage, frame.width};
    for (const PlacedGlyph& g : layout.glyphs) {
        // The points are overwritten in place below, so a letter that occurs twice is loaded again
        // for each occurrence.
        FT_Outline& outline = fonts.loadGlyph(g.font, g.glyphIndex)->outline;
        for (int i = 0; i < outline.n_points; ++i) {
            FT_Vector& p = outline.points[i];
            const double x = (g.origin.x + static_cast<double>(p.x) * g.scale - frame.originX);
            const double y = (g.origin.y + static_cast<double>(p.y) * g.scale - frame.originY);
            // FreeType outlines count 64 units to a pixel. A point 0.5 em right of the frame's
            // origin, at 192 pixels per em, is at pixel 96 and becomes 6144.
            p.x = std::lround(x * frame.pixelsPerEmX * 64);
            p.y = std::lround(y * frame.pixelsPerEmY * 64);
        }
        FT_Raster_Params params{};
        // Direct mode hands spans to the callback instead of filling a bitmap, and the clip box
        // counts only with the clip flag. Without it a span could fall outside the coverage
        // buffer.
        params.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP;
        params.gray_spans = addSpans;
        params.user = &spans;
        params.clip_box = {0, 0, frame.width, frame.height};
        EXPECT_EQ(FT_Outline_Render(fonts.library(), &outline, &params), 0);
    }
    Mask mask{frame.width, frame.height, {}};
    for (std::uint8_t c : coverage) {
        mask.ink.push_back(c >= 128 ? 1 : 0);
    }
    return mask;
}

// The list drawn face-on in plain white, with an orthographic view that puts each em where
// FreeType put it.
Mask renderList(const ExpectedText& text, const EmPlacement& ems, const Frame& frame) {
    OffscreenContext offscreen;
    EXPECT_TRUE(openOffscreenContext(offscreen, frame.width, frame.height));
    // Needs the context opened above, as the lists are compiled into the current one.
    compileMeshLists();
    double low[2];
    double high[2];
    const double span[2][2] = {{frame.originX, frame.originX + frame.width / frame.pixelsPerEmX},
                               {frame.originY, frame.originY + frame.height / frame.pixelsPerEmY}};
    const double units[2] = {ems.unitsPerEm.x, ems.unitsPerEm.y};
    for (std::size_t a = 0; a < 2; ++a) {
        // Follows an em through both steps: into the stored vertex, then through the list's own
        // transform. For the control hint a stored x of 0.5 is drawn at 0.5 * 1.1 + 0.5 = 1.05.
        auto drawn = [&](double em) {
            const double stored = em * units[a] * ems.scale[a] + ems.offset[a];
            return stored * text.placement.factor[a] + text.placement.offset[a];
        };
        low[a] = drawn(span[a][0]);
        high[a] = drawn(span[a][1]);
    }
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The frame's edges, converted to drawn coordinates, become the edges of the view. One window
    // pixel then covers the same piece of an em as one FreeType pixel, whatever the list's scale
    // and offset.
    glOrtho(low[0], high[0], low[1], high[1], -10.0, 10.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor3f(1, 1, 1);
    glCallList(text.list);
    finishOffscreenFrame(offscreen);
    Mask mask{frame.width, frame.height, {}};
    // White on black makes the red byte enough, cut at the same 128 as FreeType's coverage. Rows
    // are copied in buffer order, which must be bottom row first to match Mask.
    for (std::size_t i = 0; i < offscreen.rgba.size(); i += 4) {
        mask.ink.push_back(offscreen.rgba[i] >= 128 ? 1 : 0);
    }
    closeOffscreenContext(offscreen);
    return mask;
}

Mask mirrored(const Mask& m) {
    Mask out = m;
    for (int y = 0; y < m.height; ++y) {
        for (int x = 0; x < m.width; ++x) {
            out.ink[static_cast<std::size_t>(y * m.width + x)] = m.at(m.width - 1 - x, y);
        }
    }
    return out;
}

struct Overlap {
    double worst = 1.0;
    std::string where;
};

// Intersection over union inside every inked glyph's cell: its advance by its line's height.
Overlap glyphOverlap(const Mask& reference, const Mask& drawn, const TextLayout& layout,
                     const std::vector<TextLine>& lines, const Frame& frame) {
    Overlap result;
    for (std::size_t i = 0; i < layout.glyphs.size(); ++i) {
        const PlacedGlyph& g = layout.glyphs[i];
        const double size = lines[static_cast<std::size_t>(g.line)].size;
        // Clamping to the frame keeps the loops below inside both masks.
        auto px = [&](double em, double origin, double perEm, int limit) {
            return std::clamp(static_cast<int>(std::lround((em - origin) * perEm)), 0, limit);
        };
        const int x0 = px(g.origin.x, frame.originX, frame.pixelsPerEmX, frame.width);
        const int x1 = px(g.origin.x + g.advance, frame.originX, frame.pixelsPerEmX, frame.width);
        // The cell runs from 0.3 of the line's size below the baseline to 1.0 above. frameFor()
        // leaves 0.4 and 1.1, so the cell fits inside the frame.
        const int y0 = px(g.origin.y - 0.3 * size, frame.originY, frame.pixelsPerEmY, frame.height);
        const int y1 = px(g.origin.y + 1.0 * size, frame.originY, frame.pixelsPerEmY, frame.height);
        int both = 0;
        int either = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                both += reference.at(x, y) & drawn.at(x, y);
                either += reference.at(x, y) | drawn.at(x, y);
            }
        }
        // Also keeps the division below away from zero. A letter missing from one mask is not
        // skipped, since its ink in the other still counts in the union, and it scores near 0.
        if (either < 4) {
            continue; // a space
        }
        // With 90 shared pixels out of 100 inked ones this is 0.9, which does not pass, as the
        // test asks for more than the limit.
        const double overlap = static_cast<double>(both) / either;
        if (overlap < result.worst) {
            result.worst = overlap;
            result.where = "line " + std::to_string(g.line + 1) + ", glyph " + std::to_string(i);
        }
    }
    return result;
}

class TextSilhouette : public testing::TestWithParam<ExpectedText> {
protected:
    // Runs once before the suite's first test, so all cases share one font library; the suite owns
    // it and deletes it at the end.
    static void SetUpTestSuite() { fonts = new FontLibrary(fontFolder()); }
    static void TearDownTestSuite() {
        delete fonts;
        fonts = nullptr;
    }

    // FreeType's rendering of `lines` set as the panel sets its lines, against the list.
    Overlap compare(const std::vector<std::string>& lines, bool mirror) {
        const ExpectedText& text = GetParam();
        const TextPanel& original = generatorPanel(text.originalName);
        const GeneratedMesh generated = generatedMesh(*fonts, text.meshName);
        // The shipped arrays are the ones the generator makes now.
        const EmbeddedMesh& shipped = shippedMeshes[text.role];
        EXPECT_EQ(shipped.vertices.size(), generated.vertices.size());
        EXPECT_EQ(shipped.vertices[0].x, generated.vertices[0][0]);

        // Copies the original's lines for their style, sizes included, and replaces just the text.
        std::vector<TextLine> expected = original.lines;
        EXPECT_EQ(expected.size(), lines.size());
        // A failed EXPECT does not stop the function, so the resize keeps the loop below in
        // bounds; added lines take the last line's style.
        expected.resize(lines.size(), expected.back());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            expected[i].text = lines[i];
        }
        // Set with the original's line spacing, and stretched as the original is.
        const double step = panelBaselineStep(*fonts, original);
        const TextLayout layout = layoutText(*fonts, expected, original.alignment, step);
        const EmPlacement ems = placementFor(text, original, layout, step);
        const Frame frame = frameFor(layout, expected, ems.unitsPerEm.y / ems.unitsPerEm.x);
        const Mask reference = renderWithFreeType(*fonts, layout, frame);
        const Mask drawn = renderList(text, ems, frame);
        // The misspelt run also arrives unmirrored, so comparing the lines keeps it from
        // overwriting the picture of the correct text.
        if (!mirror && lines == text.lines) {
            savePair(reference, drawn, text.meshName);
        }
        return glyphOverlap(reference, mirror ? mirrored(drawn) : drawn, layout, expected, frame);
    }

    // The original's own generated mesh says how it stores ems. A translation takes its scale,
    // and its lettering's centre lies on the original's.
    static EmPlacement placementFor(const ExpectedText& text, const TextPanel& original,
                                    const TextLayout& layout, double step) {
        const GeneratedMesh own = buildTextMesh(*fonts, original, 1);
        EmPlacement ems{displayUnitsPerEm(*fonts, original),
                        {own.storedScale[0], own.storedScale[1]},
                        {own.storedOffset[0], own.storedOffset[1]}};
        const InkBox from =
            inkBox(*fonts, layoutText(*fonts, original.lines, original.alignment, step));
        const InkBox to = inkBox(*fonts, layout);
        // The distance in ems from the new lettering's centre to the original's. If the original's
        // ink spans 0 to 10 and the new one 0 to 8, the shift is 0.5 * (10 - 8) = 1 em to the
        // right.
        const double shift[2] = {0.5 * (from.left + from.right - to.left - to.right),
                                 0.5 * (from.bottom + from.top - to.bottom - to.top)};
        const double units[2] = {ems.unitsPerEm.x, ems.unitsPerEm.y};
        // An original keeps the offset from its mesh even when its lines are misspelt and their
        // ink box differs. For a translation the shift is converted from ems to stored units
        // before it is added.
        if (std::string(text.meshName) != text.originalName) {
            for (std::size_t a = 0; a < 2; ++a) {
                ems.offset[a] += shift[a] * units[a] * ems.scale[a];
            }
        }
        return ems;
    }

    static Frame frameFor(const TextLayout& layout, const std::vector<TextLine>& lines,
                          double stretch) {
        double left = 1e9, right = -1e9, bottom = 1e9, top = -1e9;
        for (const PlacedGlyph& g : layout.glyphs) {
            const double size = lines[static_cast<std::size_t>(g.line)].size;
            left = std::min(left, g.origin.x - 0.3 * size);
            right = std::max(right, g.origin.x + g.advance + 0.3 * size);
            bottom = std::min(bottom, g.origin.y - 0.4 * size);
            top = std::max(top, g.origin.y + 1.1 * size);
        }
        // A stretch of 1.5 gives 288 pixels per em vertically against 192 across. Both masks use
        // the same figure, so it sets the resolution and does not favour either.
        const double perEmY = pixelsPerEm * stretch;
        const double marginX = marginPixels / pixelsPerEm;
        const double marginY = marginPixels / perEmY;
        // The margin is added on both sides, and sizes are rounded up so that a partial last pixel
        // is kept.
        return {left - marginX,
                bottom - marginY,
                pixelsPerEm,
                perEmY,
                static_cast<int>(std::ceil((right - left + 2 * marginX) * pixelsPerEm)),
                static_cast<int>(std::ceil((top - bottom + 2 * marginY) * perEmY))};
    }

    // Both silhouettes side by side (FreeType left, the list right), to look at.
    static void savePair(const Mask& a, const Mask& b, const std::string& name) {
        std::vector<std::uint8_t> rgb;
        // Each output row holds a's row followed by b's, so both masks need the same size and the
        // picture is twice as wide.
        for (int y = 0; y < a.height; ++y) {
            for (const Mask* m : {&a, &b}) {
                for (int x = 0; x < m->width; ++x) {
                    const std::uint8_t v = m->at(x, y) ? 255 : 0;
                    rgb.insert(rgb.end(), {v, v, v});
                }
            }
        }
        writePng(testing::TempDir() + "silhouette_" + name + ".png", rgb.data(), 2 * a.width,
                 a.height, 3, true);
    }

    static FontLibrary* fonts;
};

FontLibrary* TextSilhouette::fonts = nullptr;

TEST_P(TextSilhouette, EveryGlyphMatchesFreeTypesRendering) {
    const Overlap overlap = compare(GetParam().lines, false);
    EXPECT_GT(overlap.worst, glyphOverlapNeeded) << "worst at " << overlap.where;
    RecordProperty("worstGlyphOverlap", std::to_string(overlap.worst));
}

TEST_P(TextSilhouette, AMirroredListFails) {
    // The worst glyph alone decides, so symmetric letters that still match after the flip do not
    // matter.
    EXPECT_LT(compare(GetParam().lines, true).worst, glyphOverlapNeeded);
}

// One letter changed in the first line (a look-alike where the script has one) must show.
TEST_P(TextSilhouette, AMisspeltLineFails) {
    std::vector<std::string> lines = GetParam().lines;
    std::string& first = lines.front();
    // Each case's first line contains one of these words; the Russian swaps and the English ones
    // share the table. "Keys" becomes "Kays", for instance.
    const std::pair<const char*, const char*> swaps[] = {
        {"Zelvo", "Zelva"}, {"Кнопки", "Кнопка"}, {"Управление", "Управлепие"}, {"Новая", "Новоя"},
        {"Keys", "Kays"},   {"Steer", "Stear"},   {"New game", "Now game"}};
    for (const auto& [from, to] : swaps) {
        if (const auto at = first.find(from); at != std::string::npos) {
            // Both the position and the length are in bytes, so Cyrillic letters, two bytes each
            // in UTF-8, are replaced whole.
            first.replace(at, std::string(from).size(), to);
        }
    }
    // Stops a newly added case that has no matching swap, which would otherwise compare the
    // correct text.
    ASSERT_NE(first, GetParam().lines.front());
    // The misspelling goes into FreeType's rendering; the list itself is drawn unchanged.
    EXPECT_LT(compare(lines, false).worst, glyphOverlapNeeded);
}

// gtest needs these names to be unique and made of letters, digits or underscores, so meshName has
// to keep to that.
INSTANTIATE_TEST_SUITE_P(AllLetteredLists, TextSilhouette, testing::ValuesIn(expectedTexts),
                         [](const auto& info) { return std::string(info.param.meshName); });

} // namespace
} // namespace zelvo
