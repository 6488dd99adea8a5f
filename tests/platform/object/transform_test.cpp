#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>

#include "platform/object/world.h"

namespace
{
using Platform::CObject;
using Platform::CWorld;

const glm::vec3 kUp(0.0f, 1.0f, 0.0f);

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected)
{
    constexpr float kTolerance = 1e-5f;
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

// World values are kept between reads: every change up the chain, and a new chain, must show at once.
class TransformTest : public ::testing::Test
{
protected:
    TransformTest()
        : root(world.CreateObject("Root")),
          child(world.CreateObject("Child", &root)),
          leaf(world.CreateObject("Leaf", &child))
    {
        child.Transform().SetLocalPosition({1.0f, 0.0f, 0.0f});
        leaf.Transform().SetLocalPosition({0.0f, 0.0f, 2.0f});
        ExpectNear(leaf.Transform().Position(), {1.0f, 0.0f, 2.0f});  // kept from here on
    }

    CWorld world;
    CObject& root;
    CObject& child;
    CObject& leaf;
};

TEST_F(TransformTest, WorldValuesFollowEveryChangeOfAnAncestor)
{
    root.Transform().SetLocalPosition({0.0f, 5.0f, 0.0f});
    ExpectNear(leaf.Transform().Position(), {1.0f, 5.0f, 2.0f});

    root.Transform().SetLocalRotation(glm::angleAxis(glm::half_pi<float>(), kUp));
    ExpectNear(leaf.Transform().Position(), {2.0f, 5.0f, -1.0f});
    ExpectNear(leaf.Transform().Forward(), {1.0f, 0.0f, 0.0f});

    child.Transform().SetLocalScale(glm::vec3(2.0f));
    ExpectNear(leaf.Transform().Position(), {4.0f, 5.0f, -1.0f});

    child.Transform().SetPosition({0.0f, 0.0f, 0.0f});
    ExpectNear(leaf.Transform().Position(), {4.0f, 0.0f, 0.0f});
    ExpectNear(child.Transform().Position(), {0.0f, 0.0f, 0.0f});
}

TEST_F(TransformTest, WorldValuesFollowANewParent)
{
    CObject& other = world.CreateObject("Other");
    other.Transform().SetLocalPosition({10.0f, 0.0f, 0.0f});
    other.Transform().SetLocalRotation(glm::angleAxis(glm::pi<float>(), kUp));
    ExpectNear(leaf.Transform().Position(), {1.0f, 0.0f, 2.0f});  // kept after the new parent's changes

    leaf.SetParent(&other, false);
    ExpectNear(leaf.Transform().Position(), {10.0f, 0.0f, -2.0f});
    ExpectNear(leaf.Transform().Forward(), {0.0f, 0.0f, -1.0f});

    leaf.SetParent(nullptr, true);
    ExpectNear(leaf.Transform().Position(), {10.0f, 0.0f, -2.0f});
    ExpectNear(leaf.Transform().LocalPosition(), {10.0f, 0.0f, -2.0f});
}

// Under ancestors that neither move, turn nor scale, world values are set as local ones; they must still
// follow once an ancestor does change.
TEST_F(TransformTest, WorldValuesSetUnderIdentityAncestorsFollowTheirLaterChange)
{
    child.Transform().SetLocalPosition(glm::vec3(0.0f));
    const glm::quat turn = glm::angleAxis(glm::half_pi<float>(), kUp);
    leaf.Transform().SetPosition({3.0f, 0.0f, 0.0f});
    leaf.Transform().SetRotation(turn);
    ExpectNear(leaf.Transform().LocalPosition(), {3.0f, 0.0f, 0.0f});
    ExpectNear(leaf.Transform().Forward(), {1.0f, 0.0f, 0.0f});

    root.Transform().SetLocalRotation(turn);
    ExpectNear(leaf.Transform().Position(), {0.0f, 0.0f, -3.0f});
    ExpectNear(leaf.Transform().Forward(), {0.0f, 0.0f, -1.0f});

    leaf.Transform().SetPosition({3.0f, 0.0f, 0.0f});
    leaf.Transform().SetRotation(turn);
    ExpectNear(leaf.Transform().LocalPosition(), {0.0f, 0.0f, 3.0f});
    ExpectNear(leaf.Transform().Position(), {3.0f, 0.0f, 0.0f});
    ExpectNear(leaf.Transform().Forward(), {1.0f, 0.0f, 0.0f});
}

// Whether the ancestors are identities is kept between sets: a middle object's new parent, and an ancestor
// becoming an identity again, must both show in the next set of a world value below them.
TEST_F(TransformTest, WorldValuesSetFollowTheChainAsItIsNow)
{
    CObject& turned = world.CreateObject("Turned");
    turned.Transform().SetLocalRotation(glm::angleAxis(glm::half_pi<float>(), kUp));
    child.Transform().SetLocalPosition(glm::vec3(0.0f));
    leaf.Transform().SetPosition({3.0f, 0.0f, 0.0f});
    ExpectNear(leaf.Transform().LocalPosition(), {3.0f, 0.0f, 0.0f});

    child.SetParent(&turned, false);
    leaf.Transform().SetPosition({3.0f, 0.0f, 0.0f});
    ExpectNear(leaf.Transform().LocalPosition(), {0.0f, 0.0f, 3.0f});
    ExpectNear(leaf.Transform().Position(), {3.0f, 0.0f, 0.0f});

    turned.Transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    leaf.Transform().SetPosition({0.0f, 0.0f, 4.0f});
    ExpectNear(leaf.Transform().LocalPosition(), {0.0f, 0.0f, 4.0f});

    child.SetParent(&root, false);
    root.Transform().SetLocalPosition({1.0f, 0.0f, 0.0f});
    leaf.Transform().SetPosition({0.0f, 0.0f, 4.0f});
    ExpectNear(leaf.Transform().LocalPosition(), {-1.0f, 0.0f, 4.0f});
}
}  // namespace
