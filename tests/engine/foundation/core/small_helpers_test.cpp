#include <gtest/gtest.h>

#include <unordered_map>

#include "engine/foundation/core/extension.h"
#include "engine/foundation/core/ranged_float.h"
#include "engine/foundation/core/utils.h"
#include "platform/core/random.h"
#include "platform/object/world.h"

namespace
{
using VelmoEngine::CExtension;

class CActivationCounter : public Platform::CComponent
{
public:
    int Activations = 0;
    int Deactivations = 0;

protected:
    void OnActivate() override { ++Activations; }
    void OnDeactivate() override { ++Deactivations; }
};

TEST(SmallHelpersTest, RangedFloatStaysInItsRange)
{
    Platform::CRandom::Shared().Seed(17u);
    const VelmoEngine::RangedFloat range{2.0f, 3.0f};
    for (int i = 0; i < 1000; ++i)
    {
        const float value = range.Value();
        ASSERT_GE(value, 2.0f);
        ASSERT_LE(value, 3.0f);
    }
    EXPECT_EQ((VelmoEngine::RangedFloat{4.5f, 4.5f}.Value()), 4.5f);
}

TEST(SmallHelpersTest, ActivationHelpersWriteOnlyChanges)
{
    Platform::CWorld world;
    Platform::CObject& object = world.CreateObject("Row");
    auto* counter = object.AddComponent<CActivationCounter>();
    ASSERT_EQ(counter->Activations, 1);

    CExtension::SetActiveObject(&object, true);
    VelmoEngine::CUtils::SetActive(&object, true);
    CExtension::SetActiveBehaviour(counter, true);
    EXPECT_EQ(counter->Activations, 1);

    CExtension::SetActiveObject(&object, false);
    CExtension::SetActiveObject(&object, false);
    EXPECT_EQ(counter->Deactivations, 1);
    EXPECT_FALSE(object.ActiveSelf());

    CExtension::SetActiveObject(&object, true);
    CExtension::SetActiveBehaviour(counter, false);
    EXPECT_FALSE(counter->Enabled());
    CExtension::SetActiveObject(nullptr, true);
    CExtension::SetActiveBehaviour(nullptr, true);
    EXPECT_EQ(CExtension::ToFloat(true), 1.0f);
    EXPECT_EQ(CExtension::ToFloat(false), 0.0f);
}

TEST(SmallHelpersTest, IntDictionaryComparerKeysEnumsByValue)
{
    enum class EKind : int
    {
        None = 0,
        First = 1,
        Second = 2,
    };
    using Comparer = VelmoEngine::CUtils::IntDictionaryComparer;
    std::unordered_map<EKind, int, Comparer, Comparer> map;
    map[EKind::First] = 10;
    map[EKind::Second] = 20;
    EXPECT_EQ(map.at(EKind::Second), 20);
    EXPECT_EQ(Comparer()(EKind::Second), 2u);
}
}  // namespace
