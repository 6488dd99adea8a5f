#pragma once

#include "game/menus/tray/menu_tray_icon_base.h"

namespace Pexora
{
class IOfflineEarningsMenu;

// Offline earnings, from the level after the eleventh; "!" while earnings wait.
class CMenuTrayIconOfflineEarnings final : public CMenuTrayIconBase
{
public:
    static constexpr int kHiddenUpToLevel = 11;

    void Init(CMenuManager& menus) override;
    void Repaint() override;
    bool IsVisible() const override;
    void OnClick() override;

private:
    bool IsAvailable() const;

    const IOfflineEarningsMenu* offlineEarnings = nullptr;
};

// The treasure hunt, from its unlock level; a badge until the day's first chest is claimed.
class CMenuTrayIconTreasureHunt final : public CMenuTrayIconBase
{
public:
    void Repaint() override;
    bool IsVisible() const override;
    void OnClick() override;

private:
    bool NothingClaimed() const;
};
}  // namespace Pexora
