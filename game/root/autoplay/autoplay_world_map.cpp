#include "game/root/autoplay/autoplay_world_map.h"

#include <array>

#include "game/interface/menu_manager.h"
#include "game/menus/daily_challenges/menu_daily_challenges.h"
#include "game/menus/daily_challenges/menu_daily_challenges_template.h"
#include "game/root/autoplay/autoplay_finger.h"
#include "game/root/autoplay/autoplay_nodes.h"
#include "game/root/autoplay/autoplay_screen.h"
#include "platform/object/object.h"

namespace Pexora
{
void CAutoplayWorldMap::Play()
{
    if (menus.IsOtherMenuProcessing())
        return;
    if (menus.IsMenuActive(ToInt(EMenuId::DailyChallenge)))
    {
        if (!TryClaimChallenge())
            finger.TryPress(EMenuId::MainPanel, AutoplayNodes::kMainPanelBattle);
        return;
    }
    if (menus.IsMenuActive(ToInt(EMenuId::Shop)))
    {
        if (!TryClaimShopPack())
            finger.TryPress(EMenuId::MainPanel, AutoplayNodes::kMainPanelBattle);
        return;
    }
    // Each place once a visit of the map, in this order, then back to battle.
    struct SPlace
    {
        EMenuId Menu;
        const char* Node;
    };
    static constexpr std::array<SPlace, kPlaceCount> kPlaces{
        {{EMenuId::MainPanel, AutoplayNodes::kMainPanelDaily},
         {EMenuId::MainPanel, AutoplayNodes::kMainPanelShop},
         {EMenuId::MainPanel, AutoplayNodes::kMainPanelUpgrades},
         {EMenuId::World, AutoplayNodes::kWorldTreasureHunt}}};
    for (size_t place = 0; place < kPlaces.size(); ++place)
        if (!placesVisited[place] && finger.TryPress(kPlaces[place].Menu, kPlaces[place].Node))
        {
            placesVisited[place] = true;
            return;
        }
    if (finger.TryPress(EMenuId::World, AutoplayNodes::kWorldPlay))
    {
        placesVisited = {};
        shopPacksTried = 0;
    }
}

bool CAutoplayWorldMap::TryClaimShopPack()
{
    if (!screen.IsOpen(EMenuId::Shop))
        return true;  // still opening
    // Each pack once a visit: one on its wait is not pressable, and one just taken waits.
    static constexpr std::array kPacks{AutoplayNodes::kShopCoinsPack, AutoplayNodes::kShopCrystalsPack};
    while (shopPacksTried < kPacks.size())
        if (finger.TryPress(EMenuId::Shop, kPacks[shopPacksTried++]))
            return true;
    return false;
}

bool CAutoplayWorldMap::TryClaimChallenge()
{
    if (!screen.IsOpen(EMenuId::DailyChallenge))
        return true;  // still opening: nothing to read yet
    auto* challenges = menus.GetMenu<CMenuDailyChallenges>(ToInt(EMenuId::DailyChallenge));
    if (challenges == nullptr)
        return false;
    for (const CMenuDailyChallengesTemplate* row : challenges->Templates())
    {
        // The second claim of a row wants an ad: the player takes only the free one.
        const Platform::CObject* adIcon = row->Object().FindChild(AutoplayNodes::kChallengeAdIcon);
        if (adIcon != nullptr && adIcon->ActiveInHierarchy())
            continue;
        if (finger.TryPress(row->Object().FindChild(AutoplayNodes::kChallengeClaim)))
            return true;
    }
    return false;
}
}  // namespace Pexora
