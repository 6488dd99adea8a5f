/*
 * Checks that layer numbers, layer names and the masks built from them agree, so that changing one
 * without the others fails here.
 */
#include <gtest/gtest.h>

#include "game/model/input/layer.h"

namespace
{
using Pexora::CLayer;
using Pexora::CLayerMask;

TEST(LayerTest, MasksFollowTheNamedLayers)
{
    EXPECT_EQ(CLayerMask::Ui, 1 << CLayer::NameToLayer("UI"));
    EXPECT_EQ(CLayerMask::Units, 1 << CLayer::NameToLayer("Unit"));
    EXPECT_EQ(CLayerMask::Grid, 1 << CLayer::NameToLayer("Grid"));
    // Scene clicks test the board cells' layer.
    EXPECT_EQ(CLayerMask::Interactable, CLayerMask::Grid);
    EXPECT_EQ(CLayerMask::All, -1);
    EXPECT_EQ(CLayer::IgnoreRaycast, CLayer::NameToLayer("Ignore Raycast"));
    // An unknown name gives -1, which is no bit position and must not be shifted by.
    EXPECT_EQ(CLayer::NameToLayer("NoSuchLayer"), -1);
}

TEST(LayerTest, EveryLayerHasItsOwnBit)
{
    const int layers[] = {CLayer::Default, CLayer::TransparentFX, CLayer::IgnoreRaycast, CLayer::Water,
                          CLayer::UI,      CLayer::Unit,          CLayer::Grid};
    int seen = 0;
    for (int layer : layers)
    {
        // The range is asserted first because shifting a 32-bit int by a negative count or by 32
        // is undefined.
        ASSERT_GE(layer, 0);
        ASSERT_LT(layer, 32);
        EXPECT_EQ(seen & (1 << layer), 0) << layer;
        seen |= 1 << layer;
    }
}
}  // namespace
