/*
 * Builds a coin widget and a unit card by hand in a bare world, wiring the child objects and
 * fields they paint into, and gives them the shipped configuration. After a repaint, the sprites
 * and values are compared with entries read from that same configuration, so new art or balance
 * numbers don't break the tests. The fixture's world holds the objects, and each test gets a new
 * one.
 */
#include <gtest/gtest.h>

#include "game/interface/ui_number.h"
#include "game/interface/widgets/ui_coins.h"
#include "game/interface/widgets/ui_statistic.h"
#include "game/interface/widgets/ui_unit.h"
#include "game/model/config/config_currency.h"
#include "game/model/config/resources.h"
#include "platform/object/world.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui_render/placeholder_sprites.h"

namespace PexoraTest
{
namespace
{
using namespace Pexora;

// The configuration is loaded once, at the first call, and then shared. The outcome is kept beside
// it and checked on each call, so a failed load is reported in every test that asks for it.
const CResources& ShippedResources()
{
    static CResources resources;
    static const bool loaded = resources.Init().IsOk();
    EXPECT_TRUE(loaded);
    return resources;
}

class RewardWidgetsTest : public testing::Test
{
protected:
    CUiNumber* Number(Platform::CObject& parent, const char* name)
    {
        Platform::CObject& object = world.CreateObject(name, &parent);
        object.AddComponent<Platform::CText>();
        return object.AddComponent<CUiNumber>();
    }
    Platform::CImage* Image(Platform::CObject& parent, const char* name)
    {
        return world.CreateObject(name, &parent).AddComponent<Platform::CImage>();
    }
    // Makes a statistic with its number and icon as child objects. The type must be set before the
    // card is repainted, because it tells which value the label is to show.
    CUiStatistic* Statistic(Platform::CObject& parent, EStatistic type)
    {
        Platform::CObject& object = world.CreateObject("Statistic", &parent);
        auto* statistic = object.AddComponent<CUiStatistic>();
        statistic->type = type;
        statistic->label = Number(object, "Value");
        statistic->icon.Init(Image(object, "Icon"));
        return statistic;
    }

    Platform::CWorld world;
};

TEST_F(RewardWidgetsTest, CoinsShowTheCurrencyPictureOfTheirSizeAndTheShortAmount)
{
    Platform::CObject& object = world.CreateObject("Coins");
    auto* coins = object.AddComponent<CUiCoins>();
    coins->value = Number(object, "Value");
    coins->image.Init(Image(object, "Image"));
    coins->imageSize = ECurrencySize::Medium;
    coins->Init(&ShippedResources());
    // 1234 has to come out shortened to one decimal, "1.2K".
    coins->Repaint(1234, ECurrency::SoftCurrency);
    const std::string* sprite =
        ShippedResources().Currencies().GetConfig(ECurrency::SoftCurrency)->GetImage(ECurrencySize::Medium);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(coins->image.Image()->Sprite(), Platform::SpriteIdOf(*sprite));
    EXPECT_EQ(coins->value->Text(), "1.2K");
}

TEST_F(RewardWidgetsTest, UnitCardShowsItsPictureAndStatisticsButHidesThemForBosses)
{
    Platform::CObject& object = world.CreateObject("Unit");
    auto* card = object.AddComponent<CUiUnit>();
    card->icon.Init(Image(object, "Icon"));
    card->attack = Statistic(object, EStatistic::Attack);
    card->health = Statistic(object, EStatistic::Health);
    card->setLargeIcon = false;
    card->Init({&ShippedResources(), nullptr});

    card->Repaint(EUnit::Melee_01);
    const CConfigUnit* ant = ShippedResources().Units().GetConfig(EUnit::Melee_01);
    EXPECT_EQ(card->icon.Image()->Sprite(), Platform::SpriteIdOf(ant->Icon())) << "the small icon";
    EXPECT_TRUE(card->attack->Object().ActiveSelf());
    // The number itself is compared, not its text, so the check doesn't depend on how large values
    // are shortened.
    EXPECT_EQ(card->attack->label->CurrentValue(), ant->GetStatistic(EStatistic::Attack).Value);
    EXPECT_EQ(card->health->label->CurrentValue(), ant->GetStatistic(EStatistic::Health).Value);

    for (const CConfigUnit* config : ShippedResources().Units().GetAllConfigs())
        if (config->Type() == EUnitType::Boss)
        {
            // The first boss found stands for the rest. The same card is used again, so the
            // statistics shown for the melee unit must now be switched off, and the large setting
            // makes it take Image() where it took Icon() before.
            card->setLargeIcon = true;
            card->Repaint(config->Id());
            EXPECT_EQ(card->icon.Image()->Sprite(), Platform::SpriteIdOf(config->Image()));
            EXPECT_FALSE(card->attack->Object().ActiveSelf());
            EXPECT_FALSE(card->health->Object().ActiveSelf());
            break;
        }
}
}  // namespace
}  // namespace PexoraTest
