/*
 * Checks the second texture coordinates that a mesh modifier writes so that they run across the
 * whole image. Most tests hand ModifyMesh a mesh built here and read Uv1 back; the last one draws
 * a frame and reads the quads from the draw list. The built meshes start with Uv1 at -1, a value
 * the modifier does not produce in these cases, so an untouched vertex can be told from one that
 * was written. Quads take their coordinates from vertex order and the image's fill, nine-slices
 * from vertex positions.
 */
#include "game/interface/ui_second_uv.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/object/world.h"
#include "platform/ui/image.h"
#include "tests/platform/ui/ui_harness.h"

namespace PexoraTest
{
namespace
{
using Pexora::CUiSecondUv;
using Pexora::SUiMeshVertex;

// A nine-slice mesh of 36 vertices between two corners, its slice borders 10 in from each side.
std::vector<SUiMeshVertex> Sliced(glm::vec2 min, glm::vec2 max,
                                  size_t count = CUiSecondUv::kSlicedVertexCount)
{
    // Four lines each way bound three columns and three rows; a piece at a column and row uses
    // lines column to column + 1 and row to row + 1.
    const float xs[] = {min.x, min.x + 10.0f, max.x - 10.0f, max.x};
    const float ys[] = {min.y, min.y + 10.0f, max.y - 10.0f, max.y};
    std::vector<SUiMeshVertex> mesh;
    // Per piece: lower left, upper left, upper right, lower right, so vertex 34 is the last piece's upper
    // right.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            for (const auto& [dx, dy] : {std::pair{0, 0}, std::pair{0, 1}, std::pair{1, 1}, std::pair{1, 0}})
                mesh.push_back({{xs[column + dx], ys[row + dy], 0.0f}, glm::vec4(-1.0f)});
    // A smaller count cuts the mesh short: 20 keeps the first five pieces of nine.
    mesh.resize(count);
    return mesh;
}

std::vector<SUiMeshVertex> Quad(size_t count = CUiSecondUv::kQuadVertexCount)
{
    // All vertices share one position, so the expected corners can only come from their order in
    // the mesh.
    return std::vector<SUiMeshVertex>(count, SUiMeshVertex{{5.0f, 5.0f, 0.0f}, glm::vec4(-1.0f)});
}

class UiSecondUvTest : public testing::Test
{
protected:
    // Each call makes a new object in the fixture's world, which keeps the returned modifier alive
    // until the test ends.
    CUiSecondUv& Modifier(Platform::EImageType type, float fill)
    {
        Platform::CObject& object = world.CreateObject("Image");
        auto* image = object.AddComponent<Platform::CImage>();
        image->SetType(type);
        image->SetFillAmount(fill);
        auto* modifier = object.AddComponent<CUiSecondUv>();
        modifier->image = image;
        return *modifier;
    }

    Platform::CWorld world;
};

TEST_F(UiSecondUvTest, SecondCoordinatesSpanTheWholeImage)
{
    struct SCase
    {
        const char* name;
        Platform::EImageType type;
        float fill;
        bool withImage;
        std::vector<glm::vec4> expected;  // per vertex
    };
    // The fill narrows the quad from the right: at 0.5 the right-hand vertices read 0.5 across
    // while the height still runs from 0 to 1.
    const SCase cases[] = {
        {"simple, half filled",
         Platform::EImageType::Simple,
         0.5f,
         true,
         {{0, 0, 0, 0}, {0, 1, 0, 0}, {0.5f, 1, 0, 0}, {0.5f, 0, 0, 0}}},
        {"filled, full",
         Platform::EImageType::Filled,
         1.0f,
         true,
         {{0, 0, 0, 0}, {0, 1, 0, 0}, {1, 1, 0, 0}, {1, 0, 0, 0}}},
        {"no image reads as full",
         Platform::EImageType::Simple,
         0.25f,
         false,
         {{0, 0, 0, 0}, {0, 1, 0, 0}, {1, 1, 0, 0}, {1, 0, 0, 0}}},
    };
    for (const SCase& c : cases)
    {
        CUiSecondUv& modifier = Modifier(c.type, c.fill);
        // The image still has its 0.25 fill, but the modifier can no longer reach it and falls
        // back to a full width.
        if (!c.withImage)
            modifier.image = nullptr;
        std::vector<SUiMeshVertex> mesh = Quad();
        modifier.ModifyMesh(mesh);
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(mesh[i].Uv1, c.expected[i]) << c.name << ", vertex " << i;
    }

    std::vector<SUiMeshVertex> sliced = Sliced({-100.0f, -50.0f}, {100.0f, 50.0f});
    // The 0.3 fill must have no effect on a nine-slice: the upper right below still reads 1
    // across.
    Modifier(Platform::EImageType::Sliced, 0.3f).ModifyMesh(sliced);
    EXPECT_EQ(sliced[0].Uv1, glm::vec4(0.0f, 0.0f, 0.0f, 0.0f)) << "lower left";
    EXPECT_EQ(sliced[34].Uv1, glm::vec4(1.0f, 1.0f, 0.0f, 0.0f)) << "upper right";
    EXPECT_EQ(sliced[1].Uv1, glm::vec4(0.0f, 0.1f, 0.0f, 0.0f))
        << "the slice border, not the sprite's, sets it";
    // Vertex 2 lies 10 in from the left and from the bottom of a 200 x 100 mesh: 10 / 200 = 0.05
    // and 10 / 100 = 0.1.
    EXPECT_EQ(sliced[2].Uv1, glm::vec4(0.05f, 0.1f, 0.0f, 0.0f));
}

TEST_F(UiSecondUvTest, ShortMeshesAndFlatImagesAreLeftSound)
{
    std::vector<SUiMeshVertex> shortSliced = Sliced({0.0f, 0.0f}, {100.0f, 100.0f}, 20);
    Modifier(Platform::EImageType::Sliced, 1.0f).ModifyMesh(shortSliced);
    for (const SUiMeshVertex& vertex : shortSliced)
        EXPECT_EQ(vertex.Uv1, glm::vec4(-1.0f)) << "fewer than the nine-slice vertices: left alone";

    // One vertex short of a quad, so nothing may be written, not even to the three that exist.
    std::vector<SUiMeshVertex> shortQuad = Quad(3);
    Modifier(Platform::EImageType::Simple, 1.0f).ModifyMesh(shortQuad);
    for (const SUiMeshVertex& vertex : shortQuad)
        EXPECT_EQ(vertex.Uv1, glm::vec4(-1.0f));

    std::vector<SUiMeshVertex> empty;
    // Nothing to compare: the call only has to return without reaching for a first vertex.
    Modifier(Platform::EImageType::Simple, 1.0f).ModifyMesh(empty);

    // No width: the nine-slice collapses onto x 0 and every vertex reads 0 across.
    std::vector<SUiMeshVertex> flat = Sliced({0.0f, 0.0f}, {100.0f, 100.0f});
    // With all x equal the width is 0, and a plain division would be 0 / 0, which is NaN; the
    // height still maps normally.
    for (SUiMeshVertex& vertex : flat)
        vertex.Position.x = 0.0f;
    Modifier(Platform::EImageType::Sliced, 1.0f).ModifyMesh(flat);
    EXPECT_EQ(flat[34].Uv1, glm::vec4(0.0f, 1.0f, 0.0f, 0.0f));
    for (const SUiMeshVertex& vertex : flat)
        EXPECT_FALSE(std::isnan(vertex.Uv1.x));
}
// In a drawn interface the image's own quad carries the coordinates, and a modifier switched off leaves
// the next mesh alone.
TEST(UiSecondUvDrawnTest, AHalfFilledImageIsDrawnWithCoordinatesReachingHalfAcross)
{
    PexoraTest::CUiHarness harness;
    Platform::CCanvas& canvas = harness.MakeCanvas();
    auto& image = harness.MakeElement<Platform::CImage>("Image", canvas.Object(), {200.0f, 100.0f});
    image.SetFillAmount(0.5f);
    // The image field is not set here, so the modifier has to find the image on its own object.
    // Without one it would read as full, and vertex 2 would be 1 across instead of 0.5.
    auto* modifier = image.Object().AddComponent<CUiSecondUv>();

    harness.Frame();
    const auto& quads = harness.ui.DrawList().Quads();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].Uvs1[0], glm::vec4(0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(quads[0].Uvs1[2], glm::vec4(0.5f, 1.0f, 0.0f, 0.0f));

    modifier->SetEnabled(false);
    harness.Frame();
    // The draw list is fetched again after the new frame; a quad no modifier touched carries
    // zeros.
    EXPECT_EQ(harness.ui.DrawList().Quads()[0].Uvs1[2], glm::vec4(0.0f));
}
}  // namespace
}  // namespace PexoraTest
