#pragma once

#include "engine/presentation/menus/strategies/menu_strategy_base.h"

namespace VelmoEngine
{
// Base of the strategies that need a canvas group on the menu.
class CMenuStrategyWithCanvasGroup : public CMenuStrategyBase
{
public:
    // "Na menu není CCanvasGroup" when the menu has none.
    std::optional<std::string> IsValid(const CMenuBase& pMenu) const override;
    // Adds the missing canvas group.
    void Validate(CMenuBase& pMenu) const override;
};
}  // namespace VelmoEngine
