#include "solid_meshes.h"

#include <cmath>

namespace zelvo::meshgen {

namespace {

constexpr double barWidth = 0.025; // within the plane
constexpr double barDepth = 0.11;  // along z

struct Bar {
    Vec2 from, to;
};

// Upper bar, the diagonal from its right end, the lower bar it crosses, the diagonal from the
// lower bar's left end: a zigzag.
constexpr Bar bars[] = {
    {{-0.42, 0.29}, {0.36, 0.29}},
    {{0.36, 0.29}, {-0.06, -0.09}},
    {{-0.14, 0.08}, {0.50, 0.08}},
    {{-0.14, 0.08}, {-0.49, -0.29}},
};

void addBox(MeshBuilder& mesh, const Bar& bar) {
    const double dx = bar.to.x - bar.from.x;
    const double dy = bar.to.y - bar.from.y;
    const double length = std::hypot(dx, dy);
    const Vec3 along{dx / length, dy / length, 0};
    const Vec3 across{-along.y, along.x, 0};
    const Vec3 depth{0, 0, 1};
    const double halfWidth = 0.5 * barWidth;
    const double halfDepth = 0.5 * barDepth;
    auto corner = [&](double s, double w, double d) {
        return mesh.vertex({bar.from.x + along.x * s * length + across.x * w * halfWidth,
                            bar.from.y + along.y * s * length + across.y * w * halfWidth,
                            d * halfDepth});
    };
    // Each face: its outward axis and the two in-face axes, as (s, w, d) signs.
    struct Face {
        Vec3 outward;
        int fixedAxis;
        double fixedValue;
    };
    const Face faces[6] = {{along, 0, 1},  {{-along.x, -along.y, 0}, 0, 0},
                           {across, 1, 1}, {{-across.x, -across.y, 0}, 1, -1},
                           {depth, 2, 1},  {{0, 0, -1}, 2, -1}};
    for (const Face& f : faces) {
        int quad[4];
        const double a[4] = {-1, 1, 1, -1};
        const double b[4] = {-1, -1, 1, 1};
        for (int k = 0; k < 4; ++k) {
            double coord[3];
            const int u = (f.fixedAxis + 1) % 3;
            const int v = (f.fixedAxis + 2) % 3;
            coord[f.fixedAxis] = f.fixedValue;
            coord[u] = u == 0 ? 0.5 + 0.5 * a[k] : a[k];
            coord[v] = v == 0 ? 0.5 + 0.5 * b[k] : b[k];
            quad[k] = corner(coord[0], coord[1], coord[2]);
        }
        const int n = mesh.normal(f.outward);
        // The four corners take the four shared colours of the texture's bottom row.
        mesh.triangle({quad[0], n, 0}, {quad[1], n, 1}, {quad[2], n, 2}, f.outward);
        mesh.triangle({quad[0], n, 0}, {quad[2], n, 2}, {quad[3], n, 3}, f.outward);
    }
}

} // namespace

GeneratedMesh buildOrnament() {
    MeshBuilder mesh;
    for (const Bar& bar : bars) {
        addBox(mesh, bar);
    }
    return mesh.finish("ornament", {1, 1, 1}, false, true);
}

} // namespace zelvo::meshgen
