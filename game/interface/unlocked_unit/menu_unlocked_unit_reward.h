#pragma once

#include "engine/presentation/widgets/ui_text.h"
#include "game/interface/unlocked_unit/menu_unlocked_unit_component.h"

namespace VelmoEngine
{
class CMultiImageBase;
}

namespace Pexora
{
// What the popup's ad pays: the first currency of the unlocked-unit reward, its icon and "+amount".
class CMenuUnlockedUnitReward final : public CMenuUnlockedUnitComponent
{
public:
    static constexpr float kImageScale = 0.6f;  // of the icon's native size

    // Designer data, bound from the layout.
    VelmoEngine::CUiText label;
    VelmoEngine::CMultiImageBase* image = nullptr;  // one sprite per currency, by id - 1

    void Init(CMenuUnlockedUnit& menu) override;
};
}  // namespace Pexora
