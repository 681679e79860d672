/*
 * Reads glyph outlines through FreeType and turns them into chains of CurveSegment. FontLibrary
 * keeps the faces open; glyphContours loads a glyph from it and has FreeType walk the outline,
 * calling moveTo, lineTo, conicTo and cubicTo, which build the contours in one OutlineReader. The
 * contours are then reversed where the font's direction requires it.
 */
#include "glyph_outline.h"

#include "assets/meshdata/mesh_catalogue.h"

#include <algorithm>
#include <stdexcept>

#include FT_OUTLINE_H

namespace zelvo::meshgen {

namespace {

// Only the count is checked here; the order matters too, because the constructor pairs file and
// role by number.
static_assert(meshFontFiles.size() == fontRoleCount, "a file for each face, in FontRole order");

struct OutlineReader {
    Vec2 origin;
    Vec2 scale{1, 1};
    std::vector<std::vector<CurveSegment>> contours;
    // Where the last segment ended, already placed and scaled. FreeType passes each segment
    // without its start, so every callback must leave this up to date for the next.
    Vec2 pen;

    Vec2 place(const FT_Vector* v) const {
        return {origin.x + static_cast<double>(v->x) * scale.x,
                origin.y + static_cast<double>(v->y) * scale.y};
    }
};

OutlineReader& reader(void* user) { return *static_cast<OutlineReader*>(user); }

int moveTo(const FT_Vector* to, void* user) {
    OutlineReader& r = reader(user);
    r.contours.emplace_back();
    r.pen = r.place(to);
    return 0;
}

int lineTo(const FT_Vector* to, void* user) {
    OutlineReader& r = reader(user);
    CurveSegment s{1, {r.pen, r.place(to)}};
    r.contours.back().push_back(s);
    r.pen = s.p[1];
    return 0;
}

int conicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
    OutlineReader& r = reader(user);
    CurveSegment s{2, {r.pen, r.place(control), r.place(to)}};
    r.contours.back().push_back(s);
    r.pen = s.p[2];
    return 0;
}

int cubicTo(const FT_Vector* control1, const FT_Vector* control2, const FT_Vector* to, void* user) {
    OutlineReader& r = reader(user);
    CurveSegment s{3, {r.pen, r.place(control1), r.place(control2), r.place(to)}};
    r.contours.back().push_back(s);
    r.pen = s.p[3];
    return 0;
}

void reverseContour(std::vector<CurveSegment>& contour) {
    std::reverse(contour.begin(), contour.end());
    // Reversing the list alone would break the chain: A-B, B-C must become C-B, B-A, so the order
    // + 1 points in use of each segment are reversed as well.
    for (CurveSegment& s : contour) {
        std::reverse(s.p, s.p + s.order + 1);
    }
}

} // namespace

FontLibrary::FontLibrary(const std::string& fontFolder) {
    if (FT_Init_FreeType(&freetype) != 0) {
        throw std::runtime_error("FreeType does not start");
    }
    for (int role = 0; role < fontRoleCount; ++role) {
        const std::string path = fontFolder + "/" + meshFontFiles[role];
        if (FT_New_Face(freetype, path.c_str(), 0, &faces[static_cast<std::size_t>(role)]) != 0) {
            // A constructor that throws gets no destructor call, so the library is closed here;
            // that also closes the faces opened so far.
            FT_Done_FreeType(freetype);
            throw std::runtime_error("cannot read font " + path);
        }
    }
}

FontLibrary::~FontLibrary() { FT_Done_FreeType(freetype); }

// The slot belongs to the face and is overwritten by the next glyph loaded from it, so it must be
// used before loading another.
FT_GlyphSlot FontLibrary::loadGlyph(FontRole role, unsigned int glyphIndex) const {
    FT_Face f = face(role);
    if (FT_Load_Glyph(f, glyphIndex, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) !=
            0 ||
        f->glyph->format != FT_GLYPH_FORMAT_OUTLINE) {
        throw std::runtime_error("cannot load a glyph outline");
    }
    return f->glyph;
}

std::vector<std::vector<CurveSegment>> glyphContours(const FontLibrary& fonts, FontRole role,
                                                     unsigned int glyphIndex, Vec2 origin,
                                                     Vec2 scale) {
    FT_GlyphSlot slot = fonts.loadGlyph(role, glyphIndex);
    const FT_Outline_Funcs funcs{moveTo, lineTo, conicTo, cubicTo, 0, 0};
    OutlineReader r;
    r.origin = origin;
    r.scale = scale;
    if (FT_Outline_Decompose(&slot->outline, &funcs, &r) != 0) {
        throw std::runtime_error("cannot read a glyph outline");
    }
    // TrueType fills to the right of its contours; the extruder wants the inside on the left.
    if (FT_Outline_Get_Orientation(&slot->outline) == FT_ORIENTATION_TRUETYPE) {
        for (auto& contour : r.contours) {
            reverseContour(contour);
        }
    }
    std::erase_if(r.contours, [](const auto& c) { return c.empty(); });
    return r.contours;
}

} // namespace zelvo::meshgen
