#pragma once

#include "game/menus/triggers/ui_triggers.h"
#include "platform/object/component.h"
#include "platform/object/life_token.h"

namespace VelmoEngine
{
class CMenuBase;
}

namespace Pexora
{
class CConfigRateUs;
class CGameScreen;
class CPlayerDataManager;

// Queues the rate-us prompt at the config's levels until the player has rated. The interface input is
// blocked from the moment the prompt starts opening until it has closed, never while it only waits in
// the queue, so a prompt that never opens cannot lock the game.
class CUiArenaTriggerRateUs : public Platform::CComponent, public IUiArenaTrigger
{
public:
    void Init(CArena& arena, CMenuManager& menus) override;
    void OnArenaEnter(int level) override;
    bool DeactivateTrigger() const override;
    bool IsQueued() const { return queued; }

protected:
    void OnTeardown() override;

private:
    void OnMenuOpenStart(VelmoEngine::CMenuBase& menu);
    void OnMenuCloseEnd(VelmoEngine::CMenuBase& menu);
    void BlockInput(bool state) const;

    const CConfigRateUs* rateUsCfg = nullptr;
    CMenuManager* menuManager = nullptr;
    CPlayerDataManager* playerDataManager = nullptr;
    CGameScreen* gameScreen = nullptr;
    // The menus may go before the arena when the game quits.
    Platform::CHandle<VelmoEngine::CMenuBase> rateUsMenu;
    // Asked for and not opened yet: a second entry at the same level asks no second time.
    bool queued = false;
};
}  // namespace Pexora
