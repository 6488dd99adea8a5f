/*
 * Checks how the pool of temporary render textures reuses, frees and guards what it hands out. A
 * texture is taken with a description and given back by pointer; it can then serve an equal
 * request until enough frame ends have passed without use.
 */
#include "platform/render3d/render_texture_pool.h"

#include <gtest/gtest.h>

#include "tests/common/log_capture.h"

namespace
{
using Platform::CRenderTexturePool;
using Platform::SRenderTextureDesc;

TEST(RenderTexturePoolTest, GivenBackTexturesServeTheNextEqualRequest)
{
    CRenderTexturePool pool;
    const SRenderTextureDesc desc{64, 32, 24, 4};
    Platform::CRenderTexture* first = pool.GetTemporary(desc);
    Platform::CRenderTexture* other = pool.GetTemporary(desc);
    EXPECT_NE(first, other) << "a texture out is not handed out twice";
    EXPECT_EQ(first->Width(), 64);
    EXPECT_EQ(first->DepthBits(), 24);
    EXPECT_EQ(first->AntiAliasing(), 4);
    pool.ReleaseTemporary(first);
    EXPECT_EQ(pool.GetTemporary(desc), first);
    EXPECT_NE(pool.GetTemporary({64, 32, 24, 1}), first) << "other sampling, other texture";
    // The three out are other, first on its second loan, and the one with sampling 1.
    EXPECT_EQ(pool.InUseCount(), 3u);
}

TEST(RenderTexturePoolTest, TexturesUnusedForLongAreFreed)
{
    CRenderTexturePool pool;
    pool.ReleaseTemporary(pool.GetTemporary({8, 8}));
    Platform::CRenderTexture* held = pool.GetTemporary({4, 4});
    // The <= runs EndFrame kFramesKept + 1 times, one more than the number of frames an unused
    // texture is kept.
    for (uint64_t frame = 0; frame <= CRenderTexturePool::kFramesKept; ++frame)
        pool.EndFrame();
    EXPECT_EQ(pool.PooledCount(), 1u) << "only the one still out stays";
    pool.ReleaseTemporary(held);
    EXPECT_EQ(pool.InUseCount(), 0u);
}

TEST(RenderTexturePoolTest, BadRequestsAndReturnsAreLoggedAndHarmless)
{
    PexoraTest::CLogCapture log;
    CRenderTexturePool pool;
    Platform::CRenderTexture* tiny = pool.GetTemporary({0, -3});
    EXPECT_EQ(tiny->Width(), 1);
    EXPECT_EQ(tiny->Height(), 1);
    // A second bad size still gets a texture but adds no message, so the count stays at 1 and a
    // request repeated per frame cannot flood the log.
    pool.GetTemporary({0, 0});
    EXPECT_EQ(log.Count("render texture was asked for"), 1u);

    pool.ReleaseTemporary(tiny);
    pool.ReleaseTemporary(tiny);
    EXPECT_TRUE(log.Contains("given back twice"));
    Platform::CRenderTexture stranger({2, 2});
    pool.ReleaseTemporary(&stranger);
    EXPECT_TRUE(log.Contains("not a temporary one"));
    pool.ReleaseTemporary(nullptr);
    // Two textures were taken and one was validly returned, leaving 2 - 1 = 1; the repeated,
    // foreign and null returns did not change the count.
    EXPECT_EQ(pool.InUseCount(), 1u);
}
}  // namespace
