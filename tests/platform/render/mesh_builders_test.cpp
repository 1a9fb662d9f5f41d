/*
 * Runs one set of geometric checks over every primitive in the parameter list, then tests quads,
 * validation and appending separately. Each Shape carries a function that builds the mesh, so the
 * mesh is made inside the test and not when the list is set up. The shared test first asserts that
 * normals and uvs match the positions in number, since the later loops index all three arrays
 * together.
 */
#include "platform/render/mesh_builders.h"

#include <functional>

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

namespace atelier {
namespace {

struct Shape {
    const char* name;
    std::function<std::shared_ptr<Mesh>()> make;
    // Measured from the origin, so the mesh must be centred there: a torus of 1.0 and 0.25 reaches
    // 1.25 in x and z but 0.25 in y.
    Vector3 halfSize;  // of the expected bounds
    bool closed;       // every face points away from the centre
};

class MeshBuildersTest : public ::testing::TestWithParam<Shape> {};

TEST_P(MeshBuildersTest, IsWellFormedAndFacesOutwards) {
    const Shape& shape = GetParam();
    const std::shared_ptr<Mesh> mesh = shape.make();
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->validate(), "");
    ASSERT_FALSE(mesh->indices.empty());
    ASSERT_EQ(mesh->normals.size(), mesh->positions.size());
    ASSERT_EQ(mesh->uvs.size(), mesh->positions.size());

    const Bounds b = mesh->bounds();
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(b.max[axis], shape.halfSize[axis], 1e-3f) << shape.name << " axis " << axis;
        EXPECT_NEAR(b.min[axis], shape.closed ? -shape.halfSize[axis] : -shape.halfSize[axis], 1e-3f);
    }
    for (std::size_t i = 0; i < mesh->positions.size(); ++i) {
        EXPECT_NEAR(glm::length(mesh->normals[i]), 1.0f, 1e-4f) << shape.name;
        // Only u is held to 0..1, with a little room for rounding; v is not checked.
        EXPECT_GE(mesh->uvs[i].x, -1e-6f);
        EXPECT_LE(mesh->uvs[i].x, 1.0f + 1e-6f);
    }
    // Clockwise front faces: the face normal cross(b - a, c - a) agrees with the vertex normals, and on a
    // closed shape around the origin it points away from the centre.
    int wrong = 0;
    for (std::size_t i = 0; i < mesh->indices.size(); i += 3) {
        const Vector3 a = mesh->positions[mesh->indices[i]];
        const Vector3 bb = mesh->positions[mesh->indices[i + 1]];
        const Vector3 c = mesh->positions[mesh->indices[i + 2]];
        // For example (0,0,0), (0,1,0), (1,0,0) runs clockwise when seen from -z, and the cross
        // product gives (0,0,-1), towards that viewer.
        const Vector3 face = glm::cross(bb - a, c - a);
        // The cross product's length is twice the triangle's area. A triangle without area has no
        // direction and would count as wrong in both tests below.
        if (glm::length(face) < 1e-10f) continue;  // the collapsed triangles at a pole
        if (glm::dot(face, mesh->normals[mesh->indices[i]]) <= 0.0f) ++wrong;
        // The triangle's midpoint serves as the outward direction. That fails for a torus, whose
        // inner faces look towards the centre, and for flat shapes through the origin, where the
        // product is 0; those are marked as not closed.
        if (shape.closed && glm::dot(face, (a + bb + c) / 3.0f) <= 0.0f) ++wrong;
    }
    EXPECT_EQ(wrong, 0) << shape.name;
}

INSTANTIATE_TEST_SUITE_P(
    Primitives, MeshBuildersTest,
    ::testing::Values(Shape{"box",
                            [] {
                                // box takes full sizes, so {2, 1, 4} gives half sizes {1, 0.5, 2}.
                                // ellipsoid below takes half sizes, and its expected values equal
                                // its arguments.
                                return meshes::box({2, 1, 4});
                            },
                            {1, 0.5f, 2},
                            true},
                      Shape{"roundedBox",
                            [] {
                                return meshes::roundedBox({2, 1, 1}, 0.2f);
                            },
                            {1, 0.5f, 0.5f},
                            true},
                      Shape{"sphere", [] { return meshes::sphere(0.5f); }, {0.5f, 0.5f, 0.5f}, true},
                      Shape{"ellipsoid",
                            [] {
                                return meshes::ellipsoid({1, 2, 0.5f});
                            },
                            {1, 2, 0.5f},
                            true},
                      Shape{"cylinder", [] { return meshes::cylinder(0.5f, 2.0f); }, {0.5f, 1, 0.5f}, true},
                      Shape{"cone", [] { return meshes::cone(0.5f, 0.0f, 1.0f); }, {0.5f, 0.5f, 0.5f}, true},
                      Shape{"capsule", [] { return meshes::capsule(0.25f, 2.0f); }, {0.25f, 1, 0.25f}, true},
                      Shape{"torus", [] { return meshes::torus(1.0f, 0.25f); }, {1.25f, 0.25f, 1.25f}, false},
                      Shape{"plane", [] { return meshes::plane(4, 2, 3, 2); }, {2, 0, 1}, false},
                      Shape{"disc", [] { return meshes::disc(0.5f); }, {0.5f, 0, 0.5f}, false}),
    [](const ::testing::TestParamInfo<Shape>& shape) { return std::string(shape.param.name); });

// A camera looking forward looks along +z, so a face turned towards it has a normal along -z.
TEST(MeshTest, QuadFacesACameraLookingForward) {
    const auto quad = meshes::quad(2, 1);
    EXPECT_EQ(quad->validate(), "");
    for (const Vector3& n : quad->normals) EXPECT_EQ(n, Vector3(0, 0, -1));
}

TEST(MeshTest, ValidateNamesWhatIsWrong) {
    Mesh mesh("Broken");
    mesh.positions = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    // Three positions allow indices 0 to 2, so 3 is the first one out of range.
    mesh.indices = {0, 1, 3};
    EXPECT_NE(mesh.validate().find("Broken"), std::string::npos);
    EXPECT_NE(mesh.validate().find("index 3"), std::string::npos);
    // The indices are made valid first, so that the single normal for three positions is what gets
    // reported.
    mesh.indices = {0, 1, 2};
    mesh.normals = {{0, 0, 1}};
    EXPECT_NE(mesh.validate().find("normals"), std::string::npos);
}

TEST(MeshTest, AppendMovesTheOtherMeshAndKeepsColours) {
    Mesh combined("Combined");
    combined.append(*meshes::box());
    // Painting before the second append leaves one coloured and one uncoloured part. The ball's
    // vertices must then be filled with white to keep one colour for each position.
    meshes::paint(combined, {1, 0, 0, 1});
    const auto ball = meshes::sphere(0.5f, 8, 4);
    combined.append(*ball, glm::translate(glm::mat4(1.0f), Vector3(0, 2, 0)));
    EXPECT_EQ(combined.validate(), "");
    EXPECT_EQ(combined.colors.size(), combined.positions.size());
    EXPECT_EQ(combined.colors.front(), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(combined.colors.back(), glm::vec4(1));
    // The ball's radius of 0.5 around y = 2 puts the top at 2.5, well above the box.
    EXPECT_NEAR(combined.bounds().max.y, 2.5f, 1e-4f);
    // The version must rise when the mesh's data changes, while the id tells one mesh object from
    // another, even straight after a copy.
    const std::uint64_t before = combined.version();
    combined.recalculateNormals();
    EXPECT_GT(combined.version(), before);
    // A copy is a mesh of its own for the GPU.
    const Mesh copy = combined;
    EXPECT_NE(copy.id(), combined.id());
}

}  // namespace
}  // namespace atelier
