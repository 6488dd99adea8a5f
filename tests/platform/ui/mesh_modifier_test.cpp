/*
 * Checks that a mesh modifier is handed a graphic's vertices in local units and that what it
 * writes reaches the draw list. The test's modifier copies each position into the second
 * coordinates and counts its calls; the test runs a frame, reads the quads back, then removes the
 * modifier and runs another.
 */
#include "platform/ui/mesh_modifier.h"

#include <gtest/gtest.h>

#include "platform/ui/image.h"
#include "tests/platform/ui/ui_harness.h"

namespace
{
using PexoraTest::CUiHarness;
using Platform::SUiMeshVertex;

// Writes each vertex's local place into its second coordinates, so the test sees what the modifier saw.
class CLocalPlaceModifier final : public Platform::IMeshModifier
{
public:
    void ModifyMesh(std::span<SUiMeshVertex> vertices) const override
    {
        ++calls;
        for (SUiMeshVertex& vertex : vertices)
            vertex.Uv1 = glm::vec4(vertex.Position.x, vertex.Position.y, 1.0f, 0.0f);
    }
    // Mutable because ModifyMesh is const and still has to count.
    mutable int calls = 0;
};

TEST(MeshModifierTest, TheModifierSeesLocalCornersAndItsCoordinatesAreDrawn)
{
    CUiHarness harness;
    Platform::CCanvas& canvas = harness.MakeCanvas();
    auto& image = harness.MakeElement<Platform::CImage>("Image", canvas.Object(), {200.0f, 100.0f});
    harness.MakeElement<Platform::CImage>("Plain", canvas.Object(), {50.0f, 50.0f});
    CLocalPlaceModifier modifier;
    image.SetMeshModifier(&modifier);

    harness.Frame();
    const auto& quads = harness.ui.DrawList().Quads();
    ASSERT_EQ(quads.size(), 2u);
    // Two images were drawn but one has the modifier, so a single call is expected.
    EXPECT_EQ(modifier.calls, 1);
    // Corners go round from the lower left of the centred 200 x 100 rectangle.
    const glm::vec2 expected[] = {{-100.0f, -50.0f}, {-100.0f, 50.0f}, {100.0f, 50.0f}, {100.0f, -50.0f}};
    for (size_t corner = 0; corner < 4; ++corner)
    {
        EXPECT_NEAR(quads[0].Uvs1[corner].x, expected[corner].x, 1e-3f) << corner;
        EXPECT_NEAR(quads[0].Uvs1[corner].y, expected[corner].y, 1e-3f) << corner;
    }
    // Corner 2 would hold (100, 50, 1, 0) or the like if a modifier had written to it, so zero is
    // a telling value here.
    EXPECT_EQ(quads[1].Uvs1[2], glm::vec4(0.0f)) << "a graphic without a modifier keeps zero coordinates";

    // The modifier is a local passed by address, so it has to outlive its use by the image. After
    // it is removed the next frame must drop the old coordinates as well as the call.
    image.SetMeshModifier(nullptr);
    harness.Frame();
    EXPECT_EQ(modifier.calls, 1);
    EXPECT_EQ(harness.ui.DrawList().Quads()[0].Uvs1[2], glm::vec4(0.0f));
}
}  // namespace
