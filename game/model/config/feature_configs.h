/*
 * Groups the feature configs by value, so the struct owns them and copying it copies them all,
 * lists included. A reference or pointer to a member is good only as long as the struct it came
 * from.
 */
#pragma once

#include "game/model/config/config_level_progression.h"
#include "game/model/config/config_new_location.h"
#include "game/model/config/config_offers.h"
#include "game/model/config/config_rate_us.h"
#include "game/model/config/config_shop.h"
#include "game/model/config/config_treasure_hunt.h"

namespace Pexora
{
// The single configs of the meta-game features, one of each.
struct SFeatureConfigs
{
    CConfigRateUs RateUs;
    CConfigEarnExtraUnits EarnExtraUnits;
    CConfigBonusIncome BonusIncome;
    CConfigAntForFree AntForFree;
    CConfigSupportPack SupportPack;
    CConfigNewLocation NewLocation;
    CConfigLevelProgression LevelProgression;
    CConfigShop Shop;
    CConfigTreasureHunt TreasureHunt;
};
}  // namespace Pexora
