// The generated arrays as the game stores them: normalised, unit normals, indices of the right
// width and inside their arrays, faces turned the way their normals point, within the budget.
#include "assets/mesh_transforms.h"
#include "assets/meshdata/mesh_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zelvo {
namespace {

// Decides two things below: an English mesh is excused from the extent of exactly one, and the
// budget adds up the shared meshes with those of one language at a time.
enum class Language { both, russian, english }; // of the frames that draw the mesh

struct MeshCase {
    const char* name;
    MeshRole role;
    IndexWidth width;
    Language language;
};

// The width column is what the stored mesh is expected to have, not a copy of it. A new mesh needs
// a row here, or the parameterised tests and the language totals pass it by.
constexpr MeshCase meshCases[] = {
    {"title", MeshRole::titleText, IndexWidth::signed16, Language::both},
    {"keyHelp", MeshRole::keyHelpText, IndexWidth::signed16, Language::russian},
    {"ornament", MeshRole::ornament, IndexWidth::unsigned8, Language::both},
    {"post", MeshRole::targetPost, IndexWidth::signed16, Language::both},
    {"newGame", MeshRole::newGameText, IndexWidth::signed16, Language::russian},
    {"controlHint", MeshRole::controlHintText, IndexWidth::signed16, Language::russian},
    {"englishKeyHelp", MeshRole::englishKeyHelpText, IndexWidth::signed16, Language::english},
    {"englishNewGame", MeshRole::englishNewGameText, IndexWidth::signed16, Language::english},
    {"englishControlHint", MeshRole::englishControlHintText, IndexWidth::signed16,
     Language::english},
};

// The list's per-axis scale, to judge faces as drawn.
std::array<double, 3> factorsOf(const MeshCase& c) {
    const MeshTransform& t = meshTransform(c.role);
    return {t.x.scale(), t.y.scale(), t.z.scale()};
}

struct SetCase {
    const char* name;
    const MeshSet* set;
};

const SetCase setCases[] = {{"shipped", &shippedMeshes}, {"fine", &fineMeshes}};

// Visits every face as nine int indices, whatever the mesh's index width.
template <typename Visit>
void forEachFace(const EmbeddedMesh& mesh, Visit visit) {
    // A generic lambda, since the two lists may hold different face types. Widening to int keeps a
    // negative 16-bit index negative, so the range check can catch it.
    auto walk = [&](auto faces) {
        for (const auto& f : faces) {
            const int v[3] = {f.vertex[0], f.vertex[1], f.vertex[2]};
            const int n[3] = {f.normal[0], f.normal[1], f.normal[2]};
            const int t[3] = {f.texCoord[0], f.texCoord[1], f.texCoord[2]};
            visit(v, n, t);
        }
    };
    if (mesh.indexWidth == IndexWidth::unsigned8) {
        walk(mesh.narrowFaces);
    } else {
        walk(mesh.wideFaces);
    }
}

std::size_t faceCount(const EmbeddedMesh& mesh) {
    return mesh.indexWidth == IndexWidth::unsigned8 ? mesh.narrowFaces.size()
                                                    : mesh.wideFaces.size();
}

// Each test below runs for every pair of set and mesh, 2 times 9, or 18 runs.
class MeshData : public testing::TestWithParam<std::tuple<SetCase, MeshCase>> {
protected:
    const MeshCase& meshCase() const { return std::get<1>(GetParam()); }
    const EmbeddedMesh& mesh() const { return (*std::get<0>(GetParam()).set)[meshCase().role]; }
};

// An English panel is stored at its Russian original's scale, so only its centring holds.
TEST_P(MeshData, IsCentredWithLargestExtentExactlyOne) {
    float low[3] = {1e9f, 1e9f, 1e9f};
    float high[3] = {-1e9f, -1e9f, -1e9f};
    for (const MeshVec3& v : mesh().vertices) {
        const float c[3] = {v.x, v.y, v.z};
        for (int a = 0; a < 3; ++a) {
            low[a] = std::min(low[a], c[a]);
            high[a] = std::max(high[a], c[a]);
        }
    }
    float largest = 0;
    for (int a = 0; a < 3; ++a) {
        // An axis from -0.5 to 0.5 adds up to 0; one from -0.4 to 0.6 gives 0.2 and fails.
        EXPECT_NEAR(low[a] + high[a], 0.0f, 2e-6f) << "axis " << a << " is not centred";
        largest = std::max(largest, high[a] - low[a]);
    }
    if (meshCase().language == Language::english) {
        return;
    }
    // Compared exactly, with no tolerance: 1, -0.5 and 0.5 all have exact float values.
    EXPECT_EQ(largest, 1.0f);
    const int longest = static_cast<int>(std::max_element(high, high + 3) -
                                         high); // symmetric, so the highest is the longest
    EXPECT_EQ(low[longest], -0.5f);
    EXPECT_EQ(high[longest], 0.5f);
}

TEST_P(MeshData, NormalsAreUnit) {
    for (const MeshVec3& n : mesh().normals) {
        EXPECT_NEAR(std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z), 1.0f, 1e-6f);
    }
}

TEST_P(MeshData, IndicesHaveTheWidthOfTheirRowAndStayInTheirArrays) {
    const EmbeddedMesh& m = mesh();
    // Stops the test on a wrong width, because the width chooses which list the walk visits. The
    // list not chosen must be empty, or its faces would go unchecked.
    ASSERT_EQ(m.indexWidth, meshCase().width);
    EXPECT_EQ(m.indexWidth == IndexWidth::unsigned8 ? m.wideFaces.size() : m.narrowFaces.size(),
              0u);
    // An empty mesh would pass the loops below without a single check.
    ASSERT_GT(faceCount(m), 0u);
    const int vertexCount = static_cast<int>(m.vertices.size());
    const int normalCount = static_cast<int>(m.normals.size());
    const int texCount = static_cast<int>(m.texCoords.size());
    // Faults are counted and compared once at the end, so a broken mesh gives one failure instead
    // of one for each index.
    int bad = 0;
    forEachFace(m, [&](const int* v, const int* n, const int* t) {
        for (int k = 0; k < 3; ++k) {
            bad += (v[k] < 0 || v[k] >= vertexCount) + (n[k] < 0 || n[k] >= normalCount) +
                   (t[k] < 0 || t[k] >= texCount);
        }
    });
    EXPECT_EQ(bad, 0);
}

TEST_P(MeshData, FacesTurnTowardsTheirNormalsAsDrawn) {
    const EmbeddedMesh& m = mesh();
    const std::array<double, 3> factors = factorsOf(meshCase());
    const double* f = factors.data();
    int turnedAway = 0;
    forEachFace(m, [&](const int* v, const int* n, const int*) {
        double p[3][3];
        for (int k = 0; k < 3; ++k) {
            const MeshVec3& s = m.vertices[static_cast<std::size_t>(v[k])];
            // Scaled before the cross product, since a negative factor on one axis mirrors the
            // triangle and reverses its turn.
            p[k][0] = s.x * f[0];
            p[k][1] = s.y * f[1];
            p[k][2] = s.z * f[2];
        }
        const double e1[3] = {p[1][0] - p[0][0], p[1][1] - p[0][1], p[1][2] - p[0][2]};
        const double e2[3] = {p[2][0] - p[0][0], p[2][1] - p[0][1], p[2][2] - p[0][2]};
        // The cross product of two edges points to the side from which the corners run
        // anticlockwise: edges (1,0,0) and (0,1,0) give (0,0,1). It is not normalised, as only the
        // sign of the sum below counts.
        const double face[3] = {e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2],
                                e1[0] * e2[1] - e1[1] * e2[0]};
        double along = 0;
        for (int k = 0; k < 3; ++k) {
            const MeshVec3& c = m.normals[static_cast<std::size_t>(n[k])];
            along += face[0] * c.x + face[1] * c.y + face[2] * c.z;
        }
        // The three corner normals are judged by their sum, so one may lean away on a curved
        // surface. A face without area gives 0 and is not counted.
        turnedAway += along < 0 ? 1 : 0;
    });
    EXPECT_EQ(turnedAway, 0);
}

TEST_P(MeshData, TextureCoordinatesAsTheModelNeeds) {
    const EmbeddedMesh& m = mesh();
    const MeshRole role = meshCase().role;
    if (role != MeshRole::targetPost) {
        // Compares addresses: these meshes must use the shared table itself, not an equal copy.
        // The ornament may use its entries 0 to 3, the others entry 0 alone.
        ASSERT_EQ(m.texCoords.data(), sharedTexCoords);
        const int highest = role == MeshRole::ornament ? 3 : 0;
        int outside = 0;
        forEachFace(m, [&](const int*, const int*, const int* t) {
            for (int k = 0; k < 3; ++k) {
                outside += t[k] > highest ? 1 : 0;
            }
        });
        EXPECT_EQ(outside, 0);
        return;
    }
    // The post's own table: u climbs with the height, v goes once around the axis.
    int wrong = 0;
    forEachFace(m, [&](const int* v, const int*, const int* t) {
        for (int k = 0; k < 3; ++k) {
            const MeshVec3& p = m.vertices[static_cast<std::size_t>(v[k])];
            const MeshVec2& uv = m.texCoords[static_cast<std::size_t>(t[k])];
            // A vertex at y = -0.5 must have u = 0, and one at 0.5 must have u = 1.
            wrong += std::abs(uv.u - (p.y + 0.5f)) > 1e-5f ? 1 : 0;
            const double radius = std::hypot(p.x, p.z);
            // On the axis itself the angle means nothing, so v is left unchecked there.
            if (radius > 1e-4) {
                double turn = std::atan2(p.z, p.x) / (2 * std::numbers::pi);
                // atan2 gives turns from -0.5 to 0.5, and the negative ones move up by one: -0.25
                // becomes 0.75. The small margin keeps a rounding error just below 0 from jumping
                // to nearly 1.
                turn += turn < -1e-6 ? 1.0 : 0.0;
                const double gap = std::abs(turn - uv.v);
                // At the seam, turns 0 and 1 are the same place, so a gap of about 1 is as good as
                // none.
                wrong += (gap > 1e-4 && std::abs(gap - 1.0) > 1e-4) ? 1 : 0;
            }
        }
    });
    EXPECT_EQ(wrong, 0);
}

// GoogleTest wants unique names of letters, digits and underscores; the set's name in front, as in
// "shipped_title", keeps the two sets apart.
std::string caseName(const testing::TestParamInfo<std::tuple<SetCase, MeshCase>>& info) {
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(BothSets, MeshData,
                         testing::Combine(testing::ValuesIn(setCases),
                                            testing::ValuesIn(meshCases)),
                         caseName);

// What one frame draws, in either language.
TEST(MeshBudget, ShippedMeshesStayWithinTheirTriangleBudget) {
    for (const Language language : {Language::russian, Language::english}) {
        std::size_t total = 0;
        for (const MeshCase& c : meshCases) {
            // Either language adds up six meshes: the three shared ones and its own three.
            total += c.language == Language::both || c.language == language
                         ? faceCount(shippedMeshes[c.role])
                         : 0;
        }
        EXPECT_LT(total, 15000u) << (language == Language::russian ? "Russian" : "English");
    }
    // Only the shipped set has limits; the fine one may be as large as it needs.
    EXPECT_LT(faceCount(shippedMeshes[MeshRole::targetPost]), 1000u);
    EXPECT_EQ(faceCount(shippedMeshes[MeshRole::ornament]), 48u);
}

} // namespace
} // namespace zelvo
