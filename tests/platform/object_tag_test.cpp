/*
 * Checks tag lookup among active and inactive objects, and the reordering of siblings under a
 * parent.
 */
#include <gtest/gtest.h>

#include "platform/object/world.h"

namespace
{
TEST(ObjectTagTest, FindsTheFirstActiveObjectWithTheTag)
{
    Platform::CWorld world;
    Platform::CObject& root = world.CreateObject("Root");
    Platform::CObject& hidden = world.CreateObject("Hidden", &root);
    Platform::CObject& shown = world.CreateObject("Shown", &root);
    hidden.SetTag("Subject");
    shown.SetTag("Subject");
    // The hidden object was created before the shown one and has the same tag, so a lookup that
    // ignored the active state could return it.
    hidden.SetActive(false);

    EXPECT_EQ(world.FindObjectWithTag("Subject"), &shown);
    EXPECT_EQ(world.FindObjectWithTag("Missing"), nullptr);

    // The shown object is still active itself; only its parent is switched off, and that alone
    // must take it out of the lookup.
    root.SetActive(false);
    EXPECT_EQ(world.FindObjectWithTag("Subject"), nullptr) << "an inactive parent hides its children";
}

TEST(ObjectSiblingTest, MovesAnObjectToTheEndOfItsSiblings)
{
    Platform::CWorld world;
    Platform::CObject& root = world.CreateObject("Root");
    Platform::CObject& a = world.CreateObject("A", &root);
    Platform::CObject& b = world.CreateObject("B", &root);
    Platform::CObject& c = world.CreateObject("C", &root);

    // The others close up and keep their order: A, B, C becomes B, C, A.
    a.SetAsLastSibling();
    EXPECT_EQ(root.Children(), (std::vector<Platform::CObject*>{&b, &c, &a}));
    a.SetAsLastSibling();
    EXPECT_EQ(root.Children(), (std::vector<Platform::CObject*>{&b, &c, &a})) << "the last stays last";
    root.SetAsLastSibling();  // a root keeps its place
    EXPECT_EQ(root.Parent(), nullptr);
}
}  // namespace
