#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/presentation/menus/menu_base.h"
#include "game/model/config/config_ids.h"

namespace Pexora
{
class CMenuManager;

// Base of every game menu. A menu subscribes its listeners once in RegisterEvents, before the engine's
// set-up, and drops them in UnregisterEvents at its teardown, so they are held for its whole life.
class CMenuPexora : public VelmoEngine::CMenuBase
{
public:
    // True while an entrance animation still runs; closing by a tap waits for it.
    bool WaitingForAnimation() const { return waitingForAnimation; }
    void SetWaitingForAnimation(bool state) { waitingForAnimation = state; }

    VelmoEngine::CMenuBase* Init(VelmoEngine::CMenuManagerBase* manager) override;
    // The game's menu manager this menu belongs to; null before Init.
    CMenuManager* GameMenuManager() const;
    // Through the game menu manager's sound and tooltip; nothing before Init.
    void PlaySound(EAudio sound) const;
    void ShowTooltip(std::string_view key, const std::vector<std::string>& args = {}) const;

protected:
    void OnTeardown() override;
    virtual void RegisterEvents() {}
    virtual void UnregisterEvents() {}
    // Switches the game system behind the screen transition (the play and back buttons).
    void LoadGameSystem(EGameSystemType type) const;

private:
    bool waitingForAnimation = false;
};
}  // namespace Pexora
