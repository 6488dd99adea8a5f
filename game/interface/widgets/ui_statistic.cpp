/*
 * Shows one statistic of a unit, scaled by the player's upgrades. Init stores the data and paints
 * the icon, which depends on the statistic type alone; Set then finds the unit's base value and
 * passes it to SetValue, which does the scaling.
 */
#include "game/interface/widgets/ui_statistic.h"

#include <cmath>

#include "engine/foundation/core/extension.h"
#include "game/interface/ui_number.h"
#include "game/model/config/config_upgrade.h"
#include "game/model/config/resources.h"
#include "game/model/player_data/player_data_upgrades.h"
#include "platform/ui_render/placeholder_sprites.h"

namespace Pexora
{
void CUiStatistic::Init(const SUnitBadgeData& pData)
{
    data = pData;
    if (label != nullptr)
        label->Init();
    icon.Init(nullptr);
    if (data.Resources == nullptr)
        return;
    if (const CConfigStatistic* config = data.Resources->Statistics().GetConfig(type))
    {
        icon.SetSprite(Platform::SpriteIdOf(config->Icon()));
        icon.SetColor(config->IconColor());
        if (Platform::CImage* image = icon.Image())
            image->SetNativeSize();
    }
}

void CUiStatistic::Set(EUnit unit)
{
    const CConfigUnit* config = data.Resources != nullptr ? data.Resources->Units().GetConfig(unit) : nullptr;
    // An id without a record hides the line just as a boss does.
    const bool shown = config != nullptr && config->Type() != EUnitType::Boss;
    VelmoEngine::CExtension::SetActiveObject(&Object(), shown);
    if (shown)
        SetValue(config->GetStatistic(type));
}

void CUiStatistic::SetValue(const SStatistic& statistic)
{
    // Every type other than Attack is scaled by the health upgrade.
    const EUpgrade upgrade =
        statistic.Type == EStatistic::Attack ? EUpgrade::UnitDamage : EUpgrade::UnitHealth;
    // Stays at 1 without upgrades or an upgrade record, so the base value is shown.
    float multiplier = 1.0f;
    if (data.Resources != nullptr && data.Upgrades != nullptr)
        if (const CConfigUpgrade* config = data.Resources->Upgrades().GetConfig(upgrade))
            multiplier = config->GetMultiplier(data.Upgrades->GetUpgrade(upgrade).Level);
    // Rounds down: a base of 15 with a multiplier of 1.25 is 18.75 and shows as 18.
    if (label != nullptr)
        label->Set(static_cast<int>(std::floor(multiplier * static_cast<float>(statistic.Value))));
}
}  // namespace Pexora
