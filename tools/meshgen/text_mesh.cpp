/*
 * Builds solid letters from a text layout. For each glyph, letter scales the outline to world
 * units and flattens its curves, fillGlyph cuts the area into triangles, and Extruder adds these
 * as front and back faces and joins them with walls, all into one MeshBuilder. buildTextMesh
 * scales a panel by its own ink, whereas buildTranslatedMesh takes line spacing and scale from the
 * original panel.
 */
#include "text_mesh.h"

#include <GL/glu.h>

#include <algorithm>
#include <deque>
#include <stdexcept>

#include FT_OUTLINE_H

namespace zelvo::meshgen {

namespace {

using Contour = std::vector<PathPoint>;

struct TessPoint {
    GLdouble coords[3];
};

// Both corners and the tessellator hold addresses of elements in points. A deque leaves its
// elements in place when it grows at the end, which a vector would not; a move keeps the addresses
// too, but a copied TessRun would point into the old one.
struct TessRun {
    std::deque<TessPoint> points;
    std::vector<const TessPoint*> corners; // three per triangle
    bool failed = false;
};

// The primitive type can be ignored because registering an edge-flag callback limits GLU to
// separate triangles. Without that callback, fans and strips could arrive and the grouping of
// corners by three would be wrong.
void GLAPIENTRY tessBegin(GLenum, void*) {}
void GLAPIENTRY tessEnd(void*) {}
void GLAPIENTRY tessEdgeFlag(GLboolean, void*) {} // asks the tessellator for plain triangles

void GLAPIENTRY tessVertex(void* vertex, void* run) {
    static_cast<TessRun*>(run)->corners.push_back(static_cast<const TessPoint*>(vertex));
}

// GLU calls this where edges cross or points merge and it needs a vertex that no contour supplied.
// The new point joins the same deque, so it lives as long as the corners that refer to it; the
// blend weights are unused because a point carries only its position.
void GLAPIENTRY tessCombine(GLdouble coords[3], void* [4], GLfloat[4], void** out, void* run) {
    TessRun& r = *static_cast<TessRun*>(run);
    r.points.push_back({{coords[0], coords[1], 0.0}});
    *out = &r.points.back();
}

// The error is only noted here; fillGlyph throws once the GLU calls are over.
void GLAPIENTRY tessError(GLenum, void* run) { static_cast<TessRun*>(run)->failed = true; }

// Fills the glyph's contours with triangles (nonzero winding, as TrueType fills).
TessRun fillGlyph(const std::vector<Contour>& contours) {
    TessRun run;
    GLUtesselator* tess = gluNewTess();
    if (tess == nullptr) {
        throw std::runtime_error("no GLU tessellator");
    }
    // The _DATA forms hand each callback the pointer given to gluTessBeginPolygon, which is how
    // the functions above reach this run without a global.
    gluTessCallback(tess, GLU_TESS_BEGIN_DATA, reinterpret_cast<_GLUfuncptr>(tessBegin));
    gluTessCallback(tess, GLU_TESS_END_DATA, reinterpret_cast<_GLUfuncptr>(tessEnd));
    gluTessCallback(tess, GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<_GLUfuncptr>(tessEdgeFlag));
    gluTessCallback(tess, GLU_TESS_VERTEX_DATA, reinterpret_cast<_GLUfuncptr>(tessVertex));
    gluTessCallback(tess, GLU_TESS_COMBINE_DATA, reinterpret_cast<_GLUfuncptr>(tessCombine));
    gluTessCallback(tess, GLU_TESS_ERROR_DATA, reinterpret_cast<_GLUfuncptr>(tessError));
    gluTessProperty(tess, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_NONZERO);
    // Fixes the plane of the glyph as x-y, so GLU does not have to work out a normal from the
    // points.
    gluTessNormal(tess, 0, 0, 1);
    gluTessBeginPolygon(tess, &run);
    for (const Contour& contour : contours) {
        gluTessBeginContour(tess);
        for (const PathPoint& p : contour) {
            run.points.push_back({{p.position.x, p.position.y, 0.0}});
            // GLU reads the coordinates again until gluTessEndPolygon, so they must not move or
            // change before then. The last argument is what tessVertex gets back.
            gluTessVertex(tess, run.points.back().coords, &run.points.back());
        }
        gluTessEndContour(tess);
    }
    gluTessEndPolygon(tess);
    gluDeleteTess(tess);
    // Checked after gluDeleteTess, so the tessellator is released on failure too.
    if (run.failed || run.corners.size() % 3 != 0) {
        throw std::runtime_error("the tessellator cannot fill a glyph");
    }
    return run;
}

struct Extruder {
    MeshBuilder& mesh;
    double front; // z of the front face
    int frontNormal;
    int backNormal;

    int at(Vec2 p, double z) { return mesh.vertex({p.x, p.y, z}); }

    // Each triangle is used twice, at z = front and z = -front, with the same corner order but
    // opposite normals and outward directions.
    void caps(const TessRun& run) {
        for (std::size_t i = 0; i < run.corners.size(); i += 3) {
            Vec2 p[3];
            for (std::size_t k = 0; k < 3; ++k) {
                p[k] = {run.corners[i + k]->coords[0], run.corners[i + k]->coords[1]};
            }
            mesh.triangle({at(p[0], front), frontNormal, 0}, {at(p[1], front), frontNormal, 0},
                          {at(p[2], front), frontNormal, 0}, {0, 0, 1});
            mesh.triangle({at(p[0], -front), backNormal, 0}, {at(p[1], -front), backNormal, 0},
                          {at(p[2], -front), backNormal, 0}, {0, 0, -1});
        }
    }

    // The inside lies left of the direction of travel, so the outward side is to the right.
    int sideNormal(const PathPoint& p, Vec2 edge) {
        // A smooth point uses its tangent, so the two walls meeting there share a normal and shade
        // as one curve. A sharp point uses the edge's direction and gets a different normal for
        // each wall. Travelling along +x gives (0, -1), away from an inside that lies above.
        const Vec2 d = p.smooth ? p.tangent : edge;
        return mesh.normal({d.y, -d.x, 0});
    }

    void walls(const Contour& contour) {
        const std::size_t n = contour.size();
        for (std::size_t j = 0; j < n; ++j) {
            const PathPoint& a = contour[j];
            // The remainder closes the contour: of four points, the last wall runs from point 3 to
            // point 0. A hole passes through here as well, so it must run opposite to the outer
            // contour for its walls to face into the opening.
            const PathPoint& b = contour[(j + 1) % n];
            const Vec2 edge{b.position.x - a.position.x, b.position.y - a.position.y};
            const int na = sideNormal(a, edge);
            const int nb = sideNormal(b, edge);
            const Corner af{at(a.position, front), na, 0};
            const Corner ab{at(a.position, -front), na, 0};
            const Corner bf{at(b.position, front), nb, 0};
            const Corner bb{at(b.position, -front), nb, 0};
            const Vec3 outward{edge.y, -edge.x, 0};
            mesh.triangle(ab, bb, bf, outward);
            mesh.triangle(ab, bf, af, outward);
        }
    }
};

} // namespace

// The axes are scaled separately, which is what stretches the glyphs of a HeightFit::stretch
// panel. Ink 6 ems wide and drawn 1.5 wide gives 0.25 along x. The panel needs some ink, as its
// width and height are divisors.
Vec2 displayUnitsPerEm(const FontLibrary& fonts, const TextPanel& panel) {
    const InkBox ink = inkBox(fonts, layoutPanel(fonts, panel));
    return {panel.drawnSize.x / ink.width(), panel.drawnSize.y / ink.height()};
}

namespace {

// The lettering of `layout`, ems taken to world units at unitsPerEm.
MeshBuilder letter(const FontLibrary& fonts, const TextPanel& panel, const TextLayout& layout,
                   Vec2 unitsPerEm, int detail) {
    const Flattening flattening{panel.tolerancePixels / pixelsPerUnitAt(panel.viewDistance),
                                detail};
    MeshBuilder mesh;
    // Half the depth goes to each side of z = 0: a depth of 0.222 puts the faces at 0.111 and
    // -0.111.
    Extruder extruder{mesh, 0.5 * panel.drawnSize.z, mesh.normal({0, 0, 1}),
                      mesh.normal({0, 0, -1})};
    for (const PlacedGlyph& g : layout.glyphs) {
        const Vec2 origin{g.origin.x * unitsPerEm.x, g.origin.y * unitsPerEm.y};
        const Vec2 scale{g.scale * unitsPerEm.x, g.scale * unitsPerEm.y};
        std::vector<Contour> contours;
        for (const auto& segments : glyphContours(fonts, g.font, g.glyphIndex, origin, scale)) {
            Contour contour = flattenPath(segments, true, flattening);
            // Fewer than three points enclose no area, so such a contour adds neither face nor
            // wall.
            if (contour.size() >= 3) {
                contours.push_back(std::move(contour));
            }
        }
        if (contours.empty()) {
            continue; // a space
        }
        extruder.caps(fillGlyph(contours));
        for (const Contour& contour : contours) {
            extruder.walls(contour);
        }
    }
    return mesh;
}

} // namespace

GeneratedMesh buildTextMesh(const FontLibrary& fonts, const TextPanel& panel, int detail) {
    const MeshBuilder mesh =
        letter(fonts, panel, layoutPanel(fonts, panel), displayUnitsPerEm(fonts, panel), detail);
    return mesh.finish(panel.meshName, panel.listFactors, false, false);
}

// The original's mesh is built again in full, at the same detail, just to read its stored scale.
GeneratedMesh buildTranslatedMesh(const FontLibrary& fonts, const TranslatedPanel& translation,
                                  int detail) {
    const TextPanel& original = textPanelNamed(translation.originalName);
    const TextPanel panel = translatedLines(translation);
    // The step is computed from the original; computed from the translated panel, it would follow
    // the width of the new words.
    const TextLayout layout =
        layoutText(fonts, panel.lines, panel.alignment, panelBaselineStep(fonts, original));
    const MeshBuilder mesh =
        letter(fonts, panel, layout, displayUnitsPerEm(fonts, original), detail);
    // The stored scale the original's own extent gave it, so that both draw at one size.
    const double extent =
        1.0 / (buildTextMesh(fonts, original, detail).storedScale[0] * original.listFactors.x);
    return mesh.finish(panel.meshName, panel.listFactors, false, false, extent);
}

} // namespace zelvo::meshgen
