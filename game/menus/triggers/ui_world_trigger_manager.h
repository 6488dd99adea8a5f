#pragma once

#include <vector>

#include "game/model/config/config_ids.h"
#include "platform/object/component.h"
#include "platform/object/life_token.h"

namespace Pexora
{
class CGameSystemManager;
class CMenuManager;
class CPlayerDataProgress;
class IUiWorldTrigger;

// The popup triggers of the world map, below it: each time the game switches to the world map every
// active trigger hears the player's level, and a trigger whose job is done is dropped.
class CUiWorldTriggerManager : public Platform::CComponent
{
public:
    void Init(CMenuManager& menus);
    const std::vector<IUiWorldTrigger*>& Triggers() const { return triggers; }

protected:
    void OnTeardown() override;

private:
    void OnGameSystemChanged(EGameSystemType type);

    CPlayerDataProgress* progress = nullptr;
    // Beside this manager below the game controller, so it may be freed first.
    Platform::CHandle<CGameSystemManager> gameSystemManager;
    std::vector<IUiWorldTrigger*> triggers;
};
}  // namespace Pexora
