#pragma once

#include "game/menus/triggers/ui_triggers.h"
#include "platform/object/component.h"

namespace Pexora
{
class CPlayerDataManager;
class CResources;

// Offers the day's daily reward on entering the world map, from level 15 on, until the seven-day
// calendar is complete; a unit reward waits while the player has no room for a unit.
class CUiWorldTriggerDailyRewards : public Platform::CComponent, public IUiWorldTrigger
{
public:
    static constexpr int kUnlockLevel = 15;
    static constexpr int kCalendarDays = 7;

    void Init(CMenuManager& menus) override;
    void OnWorldEnter(int level) override;
    bool DeactivateTrigger() const override;

private:
    CMenuManager* menuManager = nullptr;
    CPlayerDataManager* playerDataManager = nullptr;
    const CResources* resources = nullptr;
};
}  // namespace Pexora
