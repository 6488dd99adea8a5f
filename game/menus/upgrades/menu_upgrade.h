#pragma once

#include <map>
#include <string>

#include "game/interface/menu_id.h"
#include "game/interface/menu_pexora.h"
#include "game/model/config/config_ids.h"
#include "game/model/config/currency.h"

namespace Platform
{
class CObject;
}

namespace Pexora
{
class CMenuUpgradeItem;
struct SMenuManagerContext;

// The upgrades tab: one row per offered upgrade with its level, the next level's price and a buy button.
class CMenuUpgrade final : public CMenuPexora
{
public:
    // Designer data: the row's object template and where the rows go.
    std::string rowTemplate;
    Platform::CObject* rowsParent = nullptr;

    int GetMenuId() const override { return ToInt(EMenuId::Upgrade); }
    VelmoEngine::CMenuBase* Init(VelmoEngine::CMenuManagerBase* manager) override;

    // Spends the next level's price and raises the level; refused at the last level or when the player
    // cannot pay, the tooltip then naming the currency that is short.
    void BuyUpgrade(EUpgrade type);
    // The refusal's text key for a price in that currency.
    static const char* NotEnoughCurrencyKey(ECurrency currency);

    const SMenuManagerContext* Context() const { return context; }
    // Null for an upgrade without a row.
    CMenuUpgradeItem* Item(EUpgrade type) const;
    const std::map<EUpgrade, CMenuUpgradeItem*>& Items() const { return items; }

protected:
    void MenuOpenStart() override;

private:
    void GenerateItems();

    const SMenuManagerContext* context = nullptr;
    std::map<EUpgrade, CMenuUpgradeItem*> items;
};
}  // namespace Pexora
