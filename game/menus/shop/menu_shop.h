#pragma once

#include <vector>

#include "game/interface/menu_id.h"
#include "game/interface/menu_pexora.h"

namespace Pexora
{
class CMenuShopCurrencyPackForAd;
struct SMenuManagerContext;

// The shop tab: packs of coins and crystals, each free once and then for a rewarded ad twice a day.
class CMenuShop final : public CMenuPexora
{
public:
    int GetMenuId() const override { return ToInt(EMenuId::Shop); }
    VelmoEngine::CMenuBase* Init(VelmoEngine::CMenuManagerBase* manager) override;

    const SMenuManagerContext* Context() const { return context; }
    const std::vector<CMenuShopCurrencyPackForAd*>& Packs() const { return packs; }

protected:
    void MenuOpenStart() override;

private:
    const SMenuManagerContext* context = nullptr;
    std::vector<CMenuShopCurrencyPackForAd*> packs;
};
}  // namespace Pexora
