#pragma once

#include <vector>

#include "game/interface/menu_id.h"
#include "game/interface/menu_pexora.h"

namespace Platform
{
class CScrollRect;
class CVerticalLayoutGroup;
}  // namespace Platform

namespace Pexora
{
class CMenuShopCurrencyPackForAd;
class CMenuShopItemBase;
struct SMenuManagerContext;

// The shop tab: a scrolling list of packs of coins and crystals, each free once and then for a rewarded
// ad twice a day.
class CMenuShop final : public CMenuPexora
{
public:
    // Designer data: the list's scroll view and the layout of its content.
    Platform::CScrollRect* scrollRect = nullptr;
    Platform::CVerticalLayoutGroup* layoutGroup = nullptr;

    int GetMenuId() const override { return ToInt(EMenuId::Shop); }
    VelmoEngine::CMenuBase* Init(VelmoEngine::CMenuManagerBase* manager) override;

    const SMenuManagerContext* Context() const { return context; }
    // The list's entries, in list order.
    const std::vector<CMenuShopItemBase*>& Items() const { return items; }
    // Every pack of every entry.
    const std::vector<CMenuShopCurrencyPackForAd*>& Packs() const { return packs; }
    // The content fits the shown entries exactly, so the list scrolls no further than the last one.
    void ResizeContent();

protected:
    void MenuOpenStart() override;

private:
    const SMenuManagerContext* context = nullptr;
    std::vector<CMenuShopItemBase*> items;
    std::vector<CMenuShopCurrencyPackForAd*> packs;
};
}  // namespace Pexora
