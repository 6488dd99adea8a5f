/*
 * Checks that static batching joins alike renderers into shared meshes and that the render system
 * then draws them as index ranges. The fixture collects tiles as they are added, and a test passes
 * that list to Combine, with or without a root object. Later frames are read back from a recording
 * device, which shows how hiding or destroying members, or moving the root, changes the draws.
 * Batches are built from where the tiles stand when Combine is called, so tiles are placed first.
 */
#include "platform/render3d/static_batch.h"

#include <gtest/gtest.h>

#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/camera/camera.h"
#include "platform/object/object.h"
#include "platform/object/world.h"
#include "platform/render3d/mesh_primitives.h"
#include "platform/render3d/mesh_renderer.h"
#include "platform/render3d/placeholder_shader.h"
#include "platform/render3d/render_system.h"
#include "tests/common/recording_graphics_device.h"

namespace
{
using PexoraTest::CRecordingGraphicsDevice;
using Platform::CMeshRenderer;
using Platform::CObject;

constexpr int kColor = Platform::ShaderPropertyToId("_Color");

class StaticBatchingTest : public ::testing::Test
{
protected:
    // Without a camera a frame would draw nothing. The body runs after the members are built, so
    // the render system already exists here.
    StaticBatchingTest() { world.CreateObject("Camera").AddComponent<Platform::CCamera>(); }

    CMeshRenderer& AddTile(const glm::vec3& position, const glm::vec4& colour = glm::vec4(1.0f))
    {
        CObject& object = world.CreateObject("Tile");
        object.Transform().SetPosition(position);
        auto* renderer = object.AddComponent<CMeshRenderer>();
        renderer->SetMesh(Platform::CMeshPrimitives::Box());
        renderer->AddMaterial(Platform::CMaterial(&Platform::CPlaceholderShader::Get()))
            .SetVector(kColor, colour);
        tiles.push_back(&object);
        return *renderer;
    }

    std::vector<Platform::SIndexRange> DrawnRanges()
    {
        // Forgetting first limits the result to the draws of the one frame stepped here.
        device.Forget();
        world.Step(0.016);
        std::vector<Platform::SIndexRange> ranges;
        for (const auto& draw : device.Draws())
            ranges.push_back(draw.Range);
        return ranges;
    }

    Platform::CWorld world;
    CRecordingGraphicsDevice device;
    Platform::CRenderSystem system{world, device};
    std::vector<CObject*> tiles;
    const uint32_t boxIndices = static_cast<uint32_t>(Platform::CMeshPrimitives::Box()->Indices().size());
};

TEST_F(StaticBatchingTest, AlikeRenderersDrawInOneCallWhereTheyStoodUnderTheRoot)
{
    CObject& root = world.CreateObject("Root");
    root.Transform().SetPosition({0.0f, 0.0f, 100.0f});
    AddTile({1.0f, 0.0f, 100.0f});
    AddTile({3.0f, 0.0f, 100.0f});
    AddTile({5.0f, 0.0f, 100.0f}, {1, 0, 0, 1});
    CMeshRenderer& own = AddTile({7.0f, 0.0f, 100.0f});
    Platform::CMaterialPropertyBlock block;
    block.SetFloat(Platform::ShaderPropertyToId("_HitParameter"), 1.0f);
    own.SetPropertyBlock(block);

    // The two white tiles share one batch and the red one forms a batch by itself, so a batch may
    // have a single member.
    EXPECT_EQ(Platform::CStaticBatching::Combine(tiles, &root), 2u) << "white tiles and the red one";
    EXPECT_FALSE(own.IsStaticBatched()) << "a renderer with its own block stays apart";
    const CMeshRenderer& first = *tiles[0]->GetComponent<CMeshRenderer>();
    ASSERT_TRUE(first.IsStaticBatched());
    EXPECT_EQ(first.StaticBatch()->MemberCount(), 2u);
    // The tile stands at x = 1 and the box's first corner is 0.5 out, giving 1.5. For z, 100 + 0.5
    // - 100 = 0.5; world space would give 100.5.
    EXPECT_FLOAT_EQ(first.StaticBatch()->Mesh().Vertices()[0].Position.x, 1.5f) << "in the root's space";
    EXPECT_FLOAT_EQ(first.StaticBatch()->Mesh().Vertices()[0].Position.z, 0.5f);
    EXPECT_EQ(Platform::CStaticBatching::Combine(tiles, &root), 0u)
        << "batched renderers are not batched again";

    const auto ranges = DrawnRanges();
    ASSERT_EQ(ranges.size(), 3u) << "one batch call each and the renderer with its block";
    root.Transform().SetPosition({0.0f, 0.0f, 50.0f});
    world.Step(0.016);
    // Each match overwrites the flag, so the last recorded draw of the batch mesh decides.
    // Model[3] is the translation column, which must now carry the root's new z.
    bool movedWithRoot = false;
    for (const auto& draw : device.Draws())
        if (draw.Mesh == &first.StaticBatch()->Mesh())
            movedWithRoot = draw.Model[3].z == 50.0f;
    EXPECT_TRUE(movedWithRoot);
}

TEST_F(StaticBatchingTest, HiddenMembersAreSkippedAndDestroyedOnesLeave)
{
    for (int i = 0; i < 3; ++i)
        AddTile({static_cast<float>(i), 0.0f, 0.0f});
    ASSERT_EQ(Platform::CStaticBatching::Combine(tiles, nullptr), 1u);
    // Three neighbouring members that are all shown merge into a single range of 3 * boxIndices.
    EXPECT_EQ(DrawnRanges(), (std::vector<Platform::SIndexRange>{{0, 3 * boxIndices}}));

    tiles[1]->SetActive(false);
    const auto ranges = DrawnRanges();
    ASSERT_EQ(ranges.size(), 2u) << "the parts around the hidden one";
    EXPECT_EQ(ranges[0].First, 0u);
    // The hidden tile owns the indices from boxIndices up to 2 * boxIndices, so the second part
    // starts right behind them.
    EXPECT_EQ(ranges[1].First, 2 * boxIndices);

    // Fetched before the destroy so that the same batch can be asked for its members afterwards.
    const auto batch = tiles[0]->GetComponent<CMeshRenderer>()->StaticBatch();
    world.Destroy(tiles[2]);
    world.Step(0.016);
    // The inactive tile still counts as a member; only the destroyed one has left. With tile 1
    // hidden, just the first box remains to be drawn.
    EXPECT_EQ(batch->MemberCount(), 2u);
    EXPECT_EQ(DrawnRanges(), (std::vector<Platform::SIndexRange>{{0, boxIndices}}));
}

TEST_F(StaticBatchingTest, BatchesStayBelowTheVertexLimit)
{
    const size_t perBox = Platform::CMeshPrimitives::Box()->Vertices().size();
    // The fewest boxes that cannot fit in one batch. With 24 vertices a box and a limit of 100,
    // for example, 100 / 24 + 1 = 5 boxes make 120 vertices.
    const size_t boxes = Platform::CStaticBatching::kMaxVertices / perBox + 1;
    for (size_t i = 0; i < boxes; ++i)
        AddTile({static_cast<float>(i), 0.0f, 0.0f});
    EXPECT_EQ(Platform::CStaticBatching::Combine(tiles, nullptr), 2u);
    EXPECT_LE(tiles[0]->GetComponent<CMeshRenderer>()->StaticBatch()->Mesh().Vertices().size(),
              Platform::CStaticBatching::kMaxVertices);
}
}  // namespace
