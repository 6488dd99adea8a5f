/*
 * Checks how a renderer finds a shader value, how keywords are switched on a material, and that
 * repeating both allocates no memory. A value in the property block wins over the one on the
 * material, and a value set in neither reads as zero.
 */
#include <gtest/gtest.h>

#include "platform/object/object.h"
#include "platform/object/world.h"
#include "platform/render3d/material_property_block.h"
#include "platform/render3d/renderer.h"
#include "tests/common/allocation_counter.h"

namespace
{
using namespace Platform;

// The ids are computed at compile time, so using them costs no name lookup while the test runs.
constexpr int kHit = ShaderPropertyToId("_HitParameter");
constexpr int kDissolve = ShaderPropertyToId("_DissolveParameter");

TEST(MaterialPropertiesTest, BlockOverridesTheMaterialsOwnValue)
{
    CWorld world;
    auto* renderer = world.CreateObject("Body").AddComponent<CRenderer>();
    renderer->AddMaterial("Ant").SetFloat(kHit, 0.25f);
    EXPECT_FLOAT_EQ(renderer->GetFloat(kHit), 0.25f);
    EXPECT_FLOAT_EQ(renderer->GetFloat(kDissolve), 0.0f);

    CMaterialPropertyBlock block;
    block.SetFloat(kHit, 1.0f);
    renderer->SetPropertyBlock(block);
    EXPECT_FLOAT_EQ(renderer->GetFloat(kHit), 1.0f);
    // The renderer keeps its own copy of the block.
    block.SetFloat(kHit, 0.5f);
    EXPECT_FLOAT_EQ(renderer->GetFloat(kHit), 1.0f);
    CMaterialPropertyBlock read;
    renderer->GetPropertyBlock(read);
    EXPECT_FLOAT_EQ(read.GetFloat(kHit), 1.0f);
    // GetFloat gives 0 for a missing value, so only FindFloat can tell a value that was never set
    // from one set to zero.
    EXPECT_FALSE(read.FindFloat(kDissolve).has_value());
}

TEST(MaterialPropertiesTest, KeywordsSwitchPerMaterial)
{
    CMaterial first("First");
    CMaterial second("Second");
    first.EnableKeyword("_DISSOLVE");
    EXPECT_TRUE(first.IsKeywordEnabled("_DISSOLVE"));
    EXPECT_FALSE(second.IsKeywordEnabled("_DISSOLVE"));
    first.DisableKeyword("_DISSOLVE");
    EXPECT_FALSE(first.IsKeywordEnabled("_DISSOLVE"));
    // Disabling a keyword that was never enabled must do nothing.
    second.DisableKeyword("_OTHER");
    EXPECT_FALSE(second.IsKeywordEnabled("_OTHER"));
}

TEST(MaterialPropertiesTest, RewritingKnownValuesAllocatesNothing)
{
    CWorld world;
    auto* renderer = world.CreateObject("Body").AddComponent<CRenderer>();
    CMaterial& material = renderer->AddMaterial("Ant");
    CMaterialPropertyBlock block;
    // Both values, the renderer's copy and the keyword are set up before counting starts, because
    // first use may allocate.
    block.SetFloat(kHit, 0.0f);
    block.SetFloat(kDissolve, 0.0f);
    renderer->SetPropertyBlock(block);
    material.EnableKeyword("_DISSOLVE");

    // Counting starts here, so nothing that allocates may be added between this line and the
    // check.
    const PexoraTest::CAllocationCounter allocations;
    for (int i = 0; i < 100; ++i)
    {
        block.SetFloat(kHit, static_cast<float>(i) / 100.0f);
        renderer->SetPropertyBlock(block);
        // Switching off and on again must reuse the storage, or each round would allocate.
        material.DisableKeyword("_DISSOLVE");
        material.EnableKeyword("_DISSOLVE");
    }
    EXPECT_EQ(allocations.Count(), 0u);
}
}  // namespace
