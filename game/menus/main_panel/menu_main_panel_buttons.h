#pragma once

#include "game/menus/main_panel/menu_main_panel_button_base.h"

namespace Pexora
{
class CDailyChallengesManager;
class CPlayerDataManager;
class CResources;

// Opens the world map.
class CMenuMainPanelButtonBattle final : public CMenuMainPanelButtonBase
{
protected:
    void OnButtonClick() override;
};

class CMenuMainPanelButtonCollections final : public CMenuMainPanelButtonBase
{
protected:
    void OnButtonClick() override;
};

// Badge: today's challenges finished but not claimed.
class CMenuMainPanelButtonDaily final : public CMenuMainPanelButtonBase
{
public:
    // Today's claimable challenges; the set is read afresh each time, so a new day's set counts at once.
    static int CountClaimable(CDailyChallengesManager& challenges, const CResources& resources);

protected:
    void SetMarker() override;
    void OnButtonClick() override;
};

// Badge: the small ad packs whose free claim is still there, counted when the panel opens.
class CMenuMainPanelButtonShop final : public CMenuMainPanelButtonBase
{
public:
    static int CountFreePacks(CPlayerDataManager& data);

protected:
    void SetMarker() override;
    void OnButtonClick() override;

private:
    int freePacks = 0;
};

// Badge: offered upgrades below their last level whose next level the player can pay.
class CMenuMainPanelButtonUpgrades final : public CMenuMainPanelButtonBase
{
public:
    static int CountAffordable(const CPlayerDataManager& data, const CResources& resources);

protected:
    void SetMarker() override;
    void OnButtonClick() override;
};
}  // namespace Pexora
