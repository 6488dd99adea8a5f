/*
 * Checks the geometry of the built-in meshes and of the builder that joins them. One helper
 * measures the extent of a mesh and another compares the winding of each triangle with its
 * normals; both work on the vertex and index lists alone. The builder test runs its result through
 * the same winding check, since mirroring a part is what would turn its faces inside out.
 */
#include "platform/render3d/mesh_primitives.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render3d/mesh_builder.h"

namespace
{
using Platform::CMesh;
using Platform::CMeshPrimitives;

struct SPrimitiveCase
{
    const char* Name;
    // Held by reference, so the mesh has to outlive the table.
    const CMesh& Mesh;
    glm::vec3 Min;
    glm::vec3 Max;
};

void ExpectBounds(const CMesh& mesh, const glm::vec3& min, const glm::vec3& max)
{
    // The limits start inverted so that the first vertex replaces both. A mesh without vertices
    // would keep them and fail.
    glm::vec3 low(1e9f);
    glm::vec3 high(-1e9f);
    for (const auto& vertex : mesh.Vertices())
    {
        low = glm::min(low, vertex.Position);
        high = glm::max(high, vertex.Position);
    }
    for (int axis = 0; axis < 3; ++axis)
    {
        EXPECT_NEAR(low[axis], min[axis], 1e-4f) << "axis " << axis;
        EXPECT_NEAR(high[axis], max[axis], 1e-4f) << "axis " << axis;
    }
}

// Every triangle winds so that its edges' cross product points the way its vertex normals do.
void ExpectFacesWindOutwards(const CMesh& mesh)
{
    const auto& v = mesh.Vertices();
    const auto& indices = mesh.Indices();
    ASSERT_EQ(indices.size() % 3, 0u);
    for (size_t i = 0; i < indices.size(); i += 3)
    {
        const auto& a = v[indices[i]];
        const auto& b = v[indices[i + 1]];
        const auto& c = v[indices[i + 2]];
        // The cross product's length is twice the triangle's area, so a zero length means that
        // corners coincide or lie on one line.
        const glm::vec3 face = glm::cross(b.Position - a.Position, c.Position - a.Position);
        ASSERT_GT(glm::length(face), 0.0f) << "triangle " << i / 3 << " has no area";
        // Only the sign matters, so the three normals are summed without normalising. On a curved
        // surface the sum stands for the average direction.
        EXPECT_GT(glm::dot(face, a.Normal + b.Normal + c.Normal), 0.0f) << "triangle " << i / 3;
    }
}

TEST(MeshPrimitivesTest, PrimitivesHaveTheirSizesAndOuterFacesWindOutwards)
{
    const SPrimitiveCase cases[] = {
        {"box", *CMeshPrimitives::Box(), glm::vec3(-0.5f), glm::vec3(0.5f)},
        {"sphere", *CMeshPrimitives::Sphere(), glm::vec3(-0.5f), glm::vec3(0.5f)},
        {"capsule", *CMeshPrimitives::Capsule(), {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}},
        {"cylinder", *CMeshPrimitives::Cylinder(), {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}},
        {"plane", *CMeshPrimitives::Plane(), {-0.5f, 0.0f, -0.5f}, {0.5f, 0.0f, 0.5f}},
        {"quad", *CMeshPrimitives::Quad(), {-0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}},
    };
    for (const SPrimitiveCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        ExpectBounds(c.Mesh, c.Min, c.Max);
        ExpectFacesWindOutwards(c.Mesh);
    }
    // The winding check compares a mesh with its own normals and would accept one facing the wrong
    // way throughout, so the flat shapes' directions are stated here.
    EXPECT_EQ(CMeshPrimitives::Plane()->Vertices()[0].Normal, glm::vec3(0, 1, 0));
    EXPECT_EQ(CMeshPrimitives::Quad()->Vertices()[0].Normal, glm::vec3(0, 0, -1));
}

TEST(MeshPrimitivesTest, FullScreenQuadCoversTheScreenWithItsTextureOnce)
{
    const CMesh& quad = *CMeshPrimitives::FullScreenQuad();
    const glm::vec3 positions[] = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
    // Each uv is (position + 1) / 2, so the corner (-1, 1) gets (0, 1).
    const glm::vec2 uvs[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    ASSERT_EQ(quad.Vertices().size(), 4u);
    for (size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(quad.Vertices()[i].Position, positions[i]);
        EXPECT_EQ(quad.Vertices()[i].Uv, uvs[i]);
    }
    // Both triangles wind towards +z: for 0, 2, 1 the edges are (2, 2, 0) and (0, 2, 0), whose
    // cross product is (0, 0, 4).
    EXPECT_EQ(quad.Indices(), (std::vector<uint32_t>{0, 2, 1, 0, 3, 2}));
}

TEST(MeshBuilderTest, PartsAreMovedTintedAndKeepFacingOutEvenWhenMirrored)
{
    Platform::CMeshBuilder builder;
    builder.Add(*CMeshPrimitives::Box(), glm::translate(glm::mat4(1.0f), {10.0f, 0.0f, 0.0f}), {1, 0, 0, 1});
    // A negative scale on one axis mirrors the box and reverses its winding, so the builder has to
    // turn the triangles round again.
    builder.Add(*CMeshPrimitives::Box(), glm::scale(glm::mat4(1.0f), {-2.0f, 1.0f, 1.0f}), {0, 1, 0, 1});
    EXPECT_EQ(builder.IndexCount(), 2 * CMeshPrimitives::Box()->Indices().size());
    const auto mesh = builder.Build();
    EXPECT_TRUE(builder.IsEmpty());

    ExpectFacesWindOutwards(*mesh);
    const size_t boxVertices = CMeshPrimitives::Box()->Vertices().size();
    EXPECT_FLOAT_EQ(mesh->Vertices()[0].Position.x, 10.5f);
    EXPECT_EQ(mesh->Vertices()[0].Color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(mesh->Vertices()[boxVertices].Color, glm::vec4(0, 1, 0, 1));
    // Parts are appended in order, so the second box starts right after the first one's vertices.
    // Its first vertex has x = 0.5, which becomes 0.5 * -2 = -1.
    EXPECT_FLOAT_EQ(mesh->Vertices()[boxVertices].Position.x, -1.0f);
}
}  // namespace
