#pragma once

#include <optional>

#include "engine/presentation/menus/menu_action_base.h"

namespace VelmoEngine
{
// Opens a menu with a given strategy, or a random one.
class CMenuOpenAction final : public CMenuActionBase
{
public:
    static CMenuOpenAction* Get(CMenuManagerBase* manager, int menuId, CompleteCallback onComplete,
                                FailCallback onFail, std::optional<int> strategyId);

    std::string ToString() const override;
    // Always valid: whether the menu can open is asked when the action runs.
    bool IsValid() const override { return true; }
    void Execute() override;
    void Return() override;

    std::optional<int> StrategyId() const { return strategyId; }

private:
    std::optional<int> strategyId;
};
}  // namespace VelmoEngine
