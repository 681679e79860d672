#include "curve_flattening.h"
#include "solid_meshes.h"

#include <cmath>
#include <numbers>

namespace zelvo::meshgen {

namespace {

// Nearest a Target gets to the eye with the camera 42 units out, turned to a board corner.
constexpr double nearestViewDistance = 25.0;

// The profile as (radius, height) in world units, the cell's floor at height 0, from the foot
// of the post inside the slab up to its point. Corners between parts stay sharp.
const std::vector<CurveSegment> profile = {
    {1, {{0.29, -0.9}, {0.29, -0.05}}},                                // stem inside the slab
    {3, {{0.29, -0.05}, {0.335, -0.03}, {0.335, 0.26}, {0.27, 0.30}}}, // cushion base ring
    {1, {{0.27, 0.30}, {0.20, 0.33}}},
    {3, {{0.20, 0.33}, {0.31, 0.40}, {0.12, 0.70}, {0.115, 0.95}}},  // bulbous foot
    {1, {{0.115, 0.95}, {0.075, 2.75}}},                             // tapering shaft
    {3, {{0.075, 2.75}, {0.15, 2.76}, {0.15, 2.92}, {0.075, 2.93}}}, // ring collar
    {1, {{0.075, 2.93}, {0.06, 3.08}}},                              // neck
    {3, {{0.06, 3.08}, {0.10, 3.085}, {0.10, 3.16}, {0.06, 3.165}}}, // small collar
    {1, {{0.06, 3.165}, {0.055, 3.22}}},
    {3, {{0.055, 3.22}, {0.13, 3.40}, {0.11, 3.75}, {0.02, 4.02}}}, // spindle finial
    {1, {{0.02, 4.02}, {0.0, 4.1}}},                                // its point
};

// Outward normal of the surface where the profile runs along direction (dr, dy).
Vec3 normalAround(Vec2 direction, double angle) {
    return {direction.y * std::cos(angle), -direction.x, direction.y * std::sin(angle)};
}

} // namespace

int segmentsAround(double radius, double tolerance) {
    // A regular n-gon stays within radius * (1 - cos(pi / n)) of its circle.
    const double halfAngle = std::acos(1.0 - tolerance / radius);
    return static_cast<int>(std::ceil(std::numbers::pi / halfAngle));
}

GeneratedMesh buildTargetPost(int detail, double tolerancePixels) {
    const double tolerance = tolerancePixels / pixelsPerUnitAt(nearestViewDistance);
    const std::vector<PathPoint> rings = flattenPath(profile, false, {tolerance, detail});
    double widest = 0;
    for (const PathPoint& p : rings) {
        widest = std::max(widest, p.position.x);
    }
    // A multiple of four, so that corners lie on both axes and the post is as wide as its
    // profile across and along the board.
    const int around = (segmentsAround(widest, tolerance) + 3) / 4 * 4 * detail;
    const double bottom = rings.front().position.y;
    const double height = rings.back().position.y - bottom;
    MeshBuilder mesh;
    auto corner = [&](std::size_t ring, int step, Vec2 direction, double angleStep) {
        const PathPoint& p = rings[ring];
        const double angle = 2 * std::numbers::pi * (step + angleStep) / around;
        const double turn = 2 * std::numbers::pi * step / around;
        const Vec2 d = p.smooth ? p.tangent : direction;
        return Corner{mesh.vertex({p.position.x * std::cos(turn), p.position.y,
                                   p.position.x * std::sin(turn)}),
                      mesh.normal(normalAround(d, p.smooth ? turn : angle)),
                      mesh.texCoord({(p.position.y - bottom) / height,
                                     (step + (p.position.x == 0 ? angleStep : 0)) / around})};
    };
    for (std::size_t k = 0; k + 1 < rings.size(); ++k) {
        const Vec2 a = rings[k].position;
        const Vec2 b = rings[k + 1].position;
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        const Vec2 band{(b.x - a.x) / length, (b.y - a.y) / length};
        for (int j = 0; j < around; ++j) {
            // A sharp ring takes the band's own normal, turned with the corner it belongs to.
            const Corner lowNear = corner(k, j, band, 0);
            const Corner lowFar = corner(k, j + 1, band, 0);
            const Corner highNear = corner(k + 1, j, band, b.x == 0 ? 0.5 : 0);
            const Corner highFar = corner(k + 1, j + 1, band, 0);
            const double middle = 2 * std::numbers::pi * (j + 0.5) / around;
            const Vec3 outward = normalAround(band, middle);
            if (b.x == 0) {
                mesh.triangle(lowNear, lowFar, highNear, outward); // the point
                continue;
            }
            mesh.triangle(lowNear, highNear, highFar, outward);
            mesh.triangle(lowNear, highFar, lowFar, outward);
        }
    }
    return mesh.finish("targetPost", listFactorsOf(MeshRole::targetPost), true, false);
}

} // namespace zelvo::meshgen
