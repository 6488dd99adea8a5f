/*
 * Spreads one unit over a card's picture, rank badge and statistic lines. Init passes the same
 * badge data to each part and has to precede Repaint, whose lookups go through that data.
 */
#include "game/interface/widgets/ui_unit.h"

#include "game/interface/widgets/ui_statistic.h"
#include "game/interface/widgets/ui_tier.h"
#include "game/model/config/resources.h"
#include "platform/ui_render/placeholder_sprites.h"

namespace Pexora
{
void CUiUnit::Init(const SUnitBadgeData& pData)
{
    data = pData;
    icon.Init(nullptr);
    // The badge and both lines are optional, so a layout can leave them out.
    for (CUiStatistic* line : {attack, health})
        if (line != nullptr)
            line->Init(data);
    if (tier != nullptr)
        tier->Init(data);
}

void CUiUnit::Repaint(EUnit unit)
{
    SetIcon(unit);
    if (tier != nullptr)
        tier->Set(unit);
    for (CUiStatistic* line : {attack, health})
        if (line != nullptr)
            line->Set(unit);
}

void CUiUnit::SetIcon(EUnit unit)
{
    const CConfigUnit* config = data.Resources != nullptr ? data.Resources->Units().GetConfig(unit) : nullptr;
    // An unknown unit keeps the previous picture, although its statistic lines hide themselves.
    if (config != nullptr)
        icon.SetSprite(Platform::SpriteIdOf(setLargeIcon ? config->Image() : config->Icon()));
}
}  // namespace Pexora
