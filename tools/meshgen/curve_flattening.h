// Turns outlines made of lines and Bezier curves into polylines fine enough for the size at
// which they are seen: each curve gets as many pieces as its bend needs for the tolerance, times
// the detail level, and points that add nothing within the tolerance are dropped again.
#pragma once

#include "mesh_builder.h"

#include <vector>

namespace zelvo::meshgen {

// order 1: line p[0]-p[1]; 2: quadratic p[0..2]; 3: cubic p[0..3].
struct CurveSegment {
    int order = 1;
    Vec2 p[4];
};

// A point of a flattened path. Smooth points lie where the true curve has no corner; there
// tangent is the curve's own direction of travel, so the shading follows the curve, not the
// polyline.
struct PathPoint {
    Vec2 position;
    bool smooth = false;
    Vec2 tangent; // unit, meaningful only when smooth
};

struct Flattening {
    double tolerance = 1.0; // largest allowed distance between curve and polyline at detail 1
    int detail = 1;         // 4 gives four times as many pieces per curve
};

// Flattens a chain of segments that join end to start. A closed path returns each point once
// (the last segment's end is the first point).
std::vector<PathPoint> flattenPath(const std::vector<CurveSegment>& segments, bool closed,
                                   Flattening flattening);

// Pixels per world unit at a distance from the eye in the game's 45-degree view, 1080 rows high.
double pixelsPerUnitAt(double distance);

// Number of pieces a curve needs at detail 1 for the tolerance.
int piecesFor(const CurveSegment& segment, double tolerance);

} // namespace zelvo::meshgen
