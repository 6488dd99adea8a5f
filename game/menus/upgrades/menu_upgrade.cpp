/*
 * Creates the upgrade rows once at Init and refreshes them from the player data each time the menu
 * starts opening. A click on a row comes back through BuyUpgrade, which checks the level, takes
 * the payment, raises the level and then repaints that row. The manager's context supplies the
 * data and services, and its optional parts are tested before use.
 */
#include "game/menus/upgrades/menu_upgrade.h"

#include "game/interface/menu_manager.h"
#include "game/interface/screen/game_screen.h"
#include "game/menus/upgrades/menu_upgrade_item.h"
#include "game/model/audio/audio_controller.h"
#include "game/model/config/resources.h"
#include "game/model/economy/daily_challenges_manager.h"
#include "game/model/player_data/player_data_manager.h"
#include "platform/object/world.h"

namespace Pexora
{
VelmoEngine::CMenuBase* CMenuUpgrade::Init(VelmoEngine::CMenuManagerBase* manager)
{
    if (const auto* menus = dynamic_cast<CMenuManager*>(manager))
        context = &menus->Context();
    // Runs ahead of the base Init, so the rows already exist when that sets up the menu.
    GenerateItems();
    return CMenuPexora::Init(manager);
}

void CMenuUpgrade::GenerateItems()
{
    if (context == nullptr || context->Resources == nullptr)
        return;
    // Without a designated parent the rows go directly below the menu object.
    Platform::CObject* parent = rowsParent != nullptr ? rowsParent : &Object();
    for (const SEnumEntry<EUpgrade>& entry : EnumEntries<EUpgrade>())
    {
        const CConfigUpgrade* config = context->Resources->Upgrades().GetConfig(entry.Value, false);
        // Upgrade values with no config, or with one marked as ignored, get no row, and Item
        // returns null for them.
        if (config == nullptr || config->Ignore())
            continue;
        if (auto* item = World().InstantiateWith<CMenuUpgradeItem>(rowTemplate, parent))
        {
            item->Init(*this, *config);
            items[entry.Value] = item;
        }
    }
}

CMenuUpgradeItem* CMenuUpgrade::Item(EUpgrade type) const
{
    const auto found = items.find(type);
    return found != items.end() ? found->second : nullptr;
}

void CMenuUpgrade::MenuOpenStart()
{
    CMenuPexora::MenuOpenStart();
    if (context == nullptr || context->PlayerData == nullptr)
        return;
    if (context->Screen != nullptr)
        context->Screen->ShowBackground(EBattleResult::Victory, nullptr);
    // Init gives the rows only their fixed texts and icon; level, price and marker are filled in
    // here and may have changed while the menu was closed.
    for (const auto& [type, item] : items)
        item->InitData(context->PlayerData->Upgrades().GetUpgrade(type));
}

const char* CMenuUpgrade::NotEnoughCurrencyKey(ECurrency currency)
{
    // Every currency other than SoftCurrency gets the crystals text.
    return currency == ECurrency::SoftCurrency ? "Generic.NotEnoughCoins" : "Generic.NotEnoughCrystals";
}

void CMenuUpgrade::BuyUpgrade(EUpgrade type)
{
    if (context == nullptr || context->PlayerData == nullptr || context->Resources == nullptr)
        return;
    const CConfigUpgrade* config = context->Resources->Upgrades().GetConfig(type);
    CPlayerDataUpgrades& upgrades = context->PlayerData->Upgrades();
    // A copy taken before the increase, so level + 1 means the same level in the price and the
    // analytics below: going from 3 to 4 pays the price of level 4 and reports 4.
    const int level = upgrades.GetUpgrade(type).Level;
    // The overlay covers the button at the last level; a click that still arrives buys nothing.
    if (config == nullptr || config->IsMaxLevel(level))
    {
        PlaySound(EAudio::Click);
        return;
    }
    const SCurrency price = config->GetPrice(level + 1);
    // Payment comes before the increase, so a failed purchase leaves the level untouched.
    if (!context->PlayerData->Currency().TrySpendCurrency(price.Id, price.Value))
    {
        PlaySound(EAudio::Click);
        ShowTooltip(NotEnoughCurrencyKey(price.Id));
        return;
    }
    upgrades.IncreaseLevel(type);
    if (context->Challenges != nullptr)
        context->Challenges->AddChallengeProgress(EDailyChallenge::Upgrade, 1);
    SInterfaceAnalytics::Call(context->Analytics.BuyUpgrade, type, level + 1);
    PlaySound(EAudio::Upgrade);
    if (CMenuUpgradeItem* item = Item(type))
        item->InitData(upgrades.GetUpgrade(type));
}
}  // namespace Pexora
