/*
 * Turns a chain of lines and Bezier curves into polyline points. flattenPath decides at each joint
 * whether it is a corner or smooth, asks piecesFor how finely to cut a curve, and places the inner
 * points with balancedPointAt. Repeated points are then removed, and simplify thins the rest,
 * working from corner to corner. The functions share no state; control points and tolerance must
 * be in the same unit.
 */
#include "curve_flattening.h"

#include <algorithm>
#include <cmath>

namespace zelvo::meshgen {

namespace {

// Corners flatter than this keep one shared normal on the side walls.
constexpr double smoothJoinCosine = 0.94; // about 20 degrees

Vec2 add(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
Vec2 sub(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
Vec2 scale(Vec2 a, double s) { return {a.x * s, a.y * s}; }
double length(Vec2 a) { return std::hypot(a.x, a.y); }

// A zero vector stays zero instead of being divided by zero; balancedPointAt relies on this where
// a curve runs straight.
Vec2 unit(Vec2 a) {
    const double l = length(a);
    return l > 0 ? scale(a, 1.0 / l) : Vec2{};
}

Vec2 pointAt(const CurveSegment& s, double t) {
    const double u = 1.0 - t;
    switch (s.order) {
    case 2:
        return add(add(scale(s.p[0], u * u), scale(s.p[1], 2 * u * t)), scale(s.p[2], t * t));
    case 3:
        return add(add(scale(s.p[0], u * u * u), scale(s.p[1], 3 * u * u * t)),
                   add(scale(s.p[2], 3 * u * t * t), scale(s.p[3], t * t * t)));
    default:
        return add(scale(s.p[0], u), scale(s.p[1], t));
    }
}

Vec2 tangentAt(const CurveSegment& s, double t) {
    const double u = 1.0 - t;
    switch (s.order) {
    case 2: {
        Vec2 d = add(scale(sub(s.p[1], s.p[0]), u), scale(sub(s.p[2], s.p[1]), t));
        // A control point on an end point leaves the derivative zero there: use the chord.
        return length(d) > 0 ? unit(d) : unit(sub(s.p[2], s.p[0]));
    }
    case 3: {
        Vec2 d = add(add(scale(sub(s.p[1], s.p[0]), u * u), scale(sub(s.p[2], s.p[1]), 2 * u * t)),
                     scale(sub(s.p[3], s.p[2]), t * t));
        return length(d) > 0 ? unit(d) : unit(sub(s.p[3], s.p[0]));
    }
    default:
        return unit(sub(s.p[1], s.p[0]));
    }
}

Vec2 endPoint(const CurveSegment& s) { return s.p[s.order]; }

Vec2 secondDerivativeAt(const CurveSegment& s, double t) {
    const Vec2 first = add(sub(s.p[0], scale(s.p[1], 2)), s.p[2]);
    if (s.order == 2) {
        return scale(first, 2);
    }
    if (s.order == 3) {
        const Vec2 second = add(sub(s.p[1], scale(s.p[2], 2)), s.p[3]);
        return scale(add(scale(first, 1 - t), scale(second, t)), 6);
    }
    return {};
}

// A point between two pieces of a curve, moved away from the bend by half the pieces' sagitta:
// the polyline then strays on both sides of the curve by half as much, and keeps its area.
Vec2 balancedPointAt(const CurveSegment& s, double t, int pieces) {
    const Vec2 tangent = tangentAt(s, t);
    const Vec2 bend = secondDerivativeAt(s, t);
    const double along = bend.x * tangent.x + bend.y * tangent.y;
    const Vec2 across = sub(bend, scale(tangent, along)); // points into the bend
    // With a second derivative of 400 across the path and 8 pieces, the sagitta is 400 / (8 * 64)
    // = 0.78, so the point moves out by 0.39.
    const double sagitta = length(across) / (8.0 * pieces * pieces);
    return sub(pointAt(s, t), scale(unit(across), 0.5 * sagitta));
}

double distanceToChord(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = sub(b, a);
    const double l = length(ab);
    // Coinciding ends give the chord no direction, so the distance to that one point is used.
    if (l == 0) {
        return length(sub(p, a));
    }
    return std::abs(ab.x * (p.y - a.y) - ab.y * (p.x - a.x)) / l;
}

// Douglas-Peucker between two kept points: marks the points of (first, last) to keep.
void simplifyRun(const std::vector<PathPoint>& points, std::size_t first, std::size_t last,
                 double tolerance, std::vector<bool>& keep) {
    const std::size_t n = points.size();
    double worst = -1;
    std::size_t worstAt = first;
    // The index wraps, so a run on a closed path can pass the end of the array: with 12 points, a
    // run from 9 to 3 visits 10, 11, 0, 1 and 2. Neighbouring ends leave worst at -1 and keep
    // nothing.
    for (std::size_t i = (first + 1) % n; i != last; i = (i + 1) % n) {
        const double d =
            distanceToChord(points[i].position, points[first].position, points[last].position);
        if (d > worst) {
            worst = d;
            worstAt = i;
        }
    }
    if (worst > tolerance) {
        keep[worstAt] = true;
        simplifyRun(points, first, worstAt, tolerance, keep);
        simplifyRun(points, worstAt, last, tolerance, keep);
    }
}

std::vector<PathPoint> simplify(const std::vector<PathPoint>& points, bool closed,
                                double tolerance) {
    const std::size_t n = points.size();
    if (n < 4) {
        return points;
    }
    std::vector<bool> keep(n, false);
    std::vector<std::size_t> anchors;
    // Corners and the two ends of an open path are fixed before any thinning; only smooth points
    // between them can be dropped.
    for (std::size_t i = 0; i < n; ++i) {
        if (!points[i].smooth || (!closed && (i == 0 || i + 1 == n))) {
            anchors.push_back(i);
        }
    }
    if (anchors.empty()) {
        anchors.push_back(0);
    }
    // A closed path needs two distinct anchors to have a chord to measure from. A circle of 12
    // points gets 0 and 6; a lone corner at 9 is paired with 3.
    if (anchors.size() == 1 && closed) {
        anchors.push_back((anchors[0] + n / 2) % n);
    }
    for (std::size_t a : anchors) {
        keep[a] = true;
    }
    const std::size_t runs = closed ? anchors.size() : anchors.size() - 1;
    for (std::size_t r = 0; r < runs; ++r) {
        simplifyRun(points, anchors[r], anchors[(r + 1) % anchors.size()], tolerance, keep);
    }
    std::vector<PathPoint> kept;
    for (std::size_t i = 0; i < n; ++i) {
        if (keep[i]) {
            kept.push_back(points[i]);
        }
    }
    return kept;
}

} // namespace

// The view's height at that distance is 2 * tan(22.5 degrees) * distance, so at distance 10 a unit
// covers about 130 pixels. The distance must not be zero.
double pixelsPerUnitAt(double distance) {
    const double halfViewHeight = 0.41421356237309503; // tan 22.5 degrees
    return 1080.0 / (2.0 * halfViewHeight * distance);
}

int piecesFor(const CurveSegment& s, double tolerance) {
    // The distance between a curve and its n-piece polyline is at most |second derivative| / 8n^2.
    double bend = 0;
    if (s.order == 2) {
        bend = 2 * length(add(sub(s.p[0], scale(s.p[1], 2)), s.p[2]));
    } else if (s.order == 3) {
        // A cubic's second derivative runs linearly between these two end values, so the longer of
        // them bounds the whole curve.
        bend = 6 * std::max(length(add(sub(s.p[0], scale(s.p[1], 2)), s.p[2])),
                            length(add(sub(s.p[1], scale(s.p[2], 2)), s.p[3])));
    }
    if (bend == 0) {
        return 1;
    }
    // For control points (0,0), (50,100), (100,0) bend is 400; tolerance 1 gives sqrt(50) = 7.07,
    // rounded up to 8 pieces. The tolerance must be positive.
    return std::max(1, static_cast<int>(std::ceil(std::sqrt(bend / (8 * tolerance)))));
}

std::vector<PathPoint> flattenPath(const std::vector<CurveSegment>& segments, bool closed,
                                   Flattening flattening) {
    std::vector<PathPoint> points;
    const std::size_t count = segments.size();
    for (std::size_t k = 0; k < count; ++k) {
        const CurveSegment& s = segments[k];
        // The segment's start point joins it to the previous one.
        PathPoint start{s.p[0], false, tangentAt(s, 0)};
        if (closed || k > 0) {
            const CurveSegment& before = segments[(k + count - 1) % count];
            const Vec2 in = tangentAt(before, 1);
            const Vec2 out = tangentAt(s, 0);
            // Both directions are unit vectors, so this is the cosine of the turn: 10 degrees
            // gives 0.985 and is smooth, 30 degrees gives 0.866 and stays a corner. A zero-length
            // segment gives 0, also a corner.
            if (in.x * out.x + in.y * out.y > smoothJoinCosine) {
                start.smooth = true;
                start.tangent = unit(add(in, out));
            }
        }
        points.push_back(start);
        const int pieces =
            s.order == 1 ? 1 : piecesFor(s, flattening.tolerance) * flattening.detail;
        // The start point is already in, and the end is the next segment's start, the closed
        // path's first point or the open end added below.
        for (int i = 1; i < pieces; ++i) {
            const double t = static_cast<double>(i) / pieces;
            points.push_back({balancedPointAt(s, t, pieces), true, tangentAt(s, t)});
        }
    }
    if (!closed && count > 0) {
        const CurveSegment& last = segments.back();
        points.push_back({endPoint(last), false, tangentAt(last, 1)});
    }
    // Drop repeated points (a zero-length closing line, for instance).
    std::vector<PathPoint> distinct;
    for (const PathPoint& p : points) {
        if (distinct.empty() || length(sub(p.position, distinct.back().position)) > 0) {
            distinct.push_back(p);
        }
    }
    if (closed && distinct.size() > 1 &&
        length(sub(distinct.front().position, distinct.back().position)) == 0) {
        distinct.pop_back();
    }
    // Cutting into detail times as many pieces shrinks the error by detail squared. At detail 4
    // the tolerance is therefore divided by 16; with the full tolerance simplify would drop many
    // of the added points again.
    const double detail = flattening.detail;
    return simplify(distinct, closed, flattening.tolerance / (detail * detail));
}

} // namespace zelvo::meshgen
