/*
 * Covers materials, property blocks and the shader registry without a graphics device. Values are
 * written by name or by id and read back by id, and a copied material has to behave as a separate
 * object from then on. Allocation and log counters check the side effects that return values do
 * not show. Registered shaders stay known beyond a single call, so the shader test uses names of
 * its own.
 */
#include "platform/render3d/material.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/render3d/placeholder_shader.h"
#include "platform/render3d/shader.h"
#include "platform/render3d/texture.h"
#include "tests/common/allocation_counter.h"
#include "tests/common/log_capture.h"

namespace
{
using Platform::CMaterial;
using Platform::CMaterialPropertyBlock;
using Platform::ShaderPropertyToId;

constexpr int kHit = ShaderPropertyToId("_HitParameter");

TEST(MaterialTest, KeepsKeywordsAndEveryKindOfProperty)
{
    // The material takes its name from the shader it is made with.
    CMaterial material(&Platform::CPlaceholderShader::Get());
    EXPECT_EQ(material.Name(), Platform::CPlaceholderShader::kName);
    material.EnableKeyword("_DISSOLVE");
    material.SetFloat(kHit, 0.5f);
    material.SetVector("_Color", {1, 2, 3, 4});
    material.SetMatrix("_ColorMatrix", glm::mat4(2.0f));
    EXPECT_TRUE(material.IsKeywordEnabled("_DISSOLVE"));
    EXPECT_FALSE(material.IsKeywordEnabled("_OTHER"));
    material.DisableKeyword("_DISSOLVE");
    EXPECT_FALSE(material.IsKeywordEnabled("_DISSOLVE"));
    EXPECT_EQ(material.GetFloat(kHit), 0.5f);
    // A float that was never set reads as 0, whereas the Find methods answer with an empty result.
    EXPECT_EQ(material.GetFloat(ShaderPropertyToId("_Unset")), 0.0f);
    EXPECT_EQ(material.FindVector(ShaderPropertyToId("_Color")), glm::vec4(1, 2, 3, 4));
    EXPECT_EQ(material.FindMatrix(ShaderPropertyToId("_ColorMatrix")), glm::mat4(2.0f));
    EXPECT_FALSE(material.FindVector(kHit)) << "a float is not read as a vector";
}

TEST(MaterialTest, TextureThatIsGoneReadsAsNone)
{
    CMaterial material;
    auto texture = std::make_unique<Platform::CTexture2D>(1, 1, std::vector<uint8_t>{1, 2, 3, 4});
    // The material gets a plain pointer and does not keep the texture alive. It has to notice that
    // the texture is destroyed, or the later lookup would return a dangling pointer.
    material.SetTexture("_MainTex", texture.get());
    EXPECT_EQ(material.FindTexture(ShaderPropertyToId("_MainTex")), texture.get());
    texture.reset();
    EXPECT_EQ(material.FindTexture(ShaderPropertyToId("_MainTex")), nullptr);
}

TEST(MaterialTest, DrawsLikeNeedsTheSameShaderKeywordsAndValues)
{
    CMaterial a(&Platform::CPlaceholderShader::Get());
    a.SetFloat(kHit, 1.0f);
    // The copy starts out equal, then each change is made to it alone, so a difference also shows
    // that the two share no state.
    CMaterial b = a;
    EXPECT_TRUE(a.DrawsLike(b));
    b.EnableKeyword("_DISSOLVE");
    EXPECT_FALSE(a.DrawsLike(b));
    b.DisableKeyword("_DISSOLVE");
    EXPECT_TRUE(a.DrawsLike(b)) << "a keyword switched off again is as none";
    b.SetFloat(kHit, 0.5f);
    EXPECT_FALSE(a.DrawsLike(b));
    EXPECT_FALSE(a.DrawsLike(CMaterial("Other")));
}

// A renderer keeps a copy of the material it is given; a dying unit's copy switches "_DISSOLVE" on
// mid-battle, which must not allocate.
TEST(MaterialTest, CopiesSwitchTheirFirstKeywordsWithoutAllocating)
{
    const CMaterial original(&Platform::CPlaceholderShader::Get());
    // Copy construction and copy assignment are both tried, because either could lose spare room
    // that the source had set aside for keywords.
    CMaterial copied(original);
    CMaterial assigned("Other");
    assigned = original;
    size_t allocations = 0;
    {
        const PexoraTest::CAllocationCounter counter;
        copied.EnableKeyword("_DISSOLVE");
        assigned.EnableKeyword("_DISSOLVE");
        // The count is read inside the scope, before the expectations run, so that allocations
        // made by the test framework cannot be included.
        allocations = counter.Count();
    }
    EXPECT_EQ(allocations, 0u);
    EXPECT_TRUE(copied.IsKeywordEnabled("_DISSOLVE"));
    EXPECT_FALSE(original.IsKeywordEnabled("_DISSOLVE"));
}

TEST(MaterialPropertyBlockTest, SettingAgainReusesTheSlot)
{
    CMaterialPropertyBlock block;
    EXPECT_TRUE(block.IsEmpty());
    block.SetFloat(kHit, 1.0f);
    // The second write replaces the first. The block must then equal one that was written once, so
    // no trace of 1.0 may remain.
    block.SetFloat(kHit, 0.25f);
    EXPECT_EQ(block.GetFloat(kHit), 0.25f);
    CMaterialPropertyBlock other;
    other.SetFloat(kHit, 0.25f);
    EXPECT_TRUE(block.HasSameValues(other));
    block.Clear();
    EXPECT_FALSE(block.FindFloat(kHit));
}

TEST(ShaderTest, UnknownNameIsLoggedOnceAndRegisteringAgainKeepsTheAddress)
{
    PexoraTest::CLogCapture log;
    EXPECT_EQ(Platform::CShader::Find("Tests/Missing"), nullptr);
    EXPECT_EQ(Platform::CShader::Find("Tests/Missing"), nullptr);
    // Two failed lookups leave one message, so a lookup repeated every frame would not flood the
    // log.
    EXPECT_EQ(log.Count("Shader Tests/Missing is not known"), 1u);

    const Platform::CShader& first = Platform::CShader::Register({"Tests/Twice", {{"a", "b"}}, {}});
    // The id is saved as a number because both references name the same object: after the second
    // Register() call, first.Id() would already give the new id.
    const uint32_t firstId = first.Id();
    const Platform::CShader& second = Platform::CShader::Register({"Tests/Twice", {{"c", "d"}}, {"_K"}});
    EXPECT_EQ(&first, &second);
    EXPECT_NE(second.Id(), firstId) << "compiled programs of the old sources are not reused";
    EXPECT_EQ(Platform::CShader::Find("Tests/Twice"), &first);
    // The earlier reference sees the new keywords, so pointers held by materials stay valid when a
    // shader is registered again.
    EXPECT_EQ(first.Keywords(), std::vector<std::string>{"_K"});
}
}  // namespace
