#include "game/root/autoplay/autoplay_popups.h"

#include <array>

#include "game/interface/menu_manager.h"
#include "game/root/autoplay/autoplay_finger.h"
#include "game/root/autoplay/autoplay_nodes.h"
#include "game/root/autoplay/autoplay_screen.h"
#include "game/root/autoplay/autoplay_taker.h"

namespace Pexora
{
struct CAutoplayPopups::SPopup
{
    EMenuId Menu;
    const char* Claim;                // null: nothing to take
    const char* Close;                // null: closed by a tap outside its panel
    EMenuId CloseIn = EMenuId::None;  // the menu holding Close, when not the popup itself
};

bool CAutoplayPopups::Play(double now)
{
    using namespace AutoplayNodes;
    // Front-most first, as the menu manager stacks them.
    static constexpr std::array<SPopup, 12> kPopups{{
        {EMenuId::RateUs, nullptr, nullptr},
        {EMenuId::NewLocation, nullptr, nullptr},
        {EMenuId::Settings, nullptr, nullptr},
        {EMenuId::EarnExtraUnits, kEarnExtraUnitsClaim, nullptr},
        {EMenuId::SupportPack, kSupportPackClaim, nullptr},
        {EMenuId::AntForFree, kAntForFreeClaim, nullptr},
        {EMenuId::BonusIncome, kBonusIncomeClaim, nullptr},
        {EMenuId::DailyRewards, kDailyRewardsClaim, kDailyRewardsClaim},
        {EMenuId::OfflineEarnings, kOfflineEarningsClaim, nullptr},
        {EMenuId::TreasureHunt, nullptr, kTreasureHuntExit},
        // The main panel's tabs stand beside the menus they open.
        {EMenuId::Collection, nullptr, kMainPanelBattle, EMenuId::MainPanel},
        {EMenuId::Upgrade, nullptr, kMainPanelBattle, EMenuId::MainPanel},
    }};
    for (const SPopup& popup : kPopups)
    {
        if (!menus.IsMenuActive(ToInt(popup.Menu)))
            continue;
        // Opening or closing: its buttons do not answer yet.
        if (screen.IsOpen(popup.Menu))
            Handle(popup, now);
        return true;
    }
    claimed = EMenuId::None;
    asked = EMenuId::None;
    return false;
}

void CAutoplayPopups::Handle(const SPopup& popup, double now)
{
    if (now - pressTime < kRepressSeconds)
        return;
    pressTime = now;
    if (claimed != popup.Menu && Claim(popup))
        return;
    const EMenuId closeIn = popup.CloseIn != EMenuId::None ? popup.CloseIn : popup.Menu;
    if (popup.Close == nullptr || !finger.TryPress(closeIn, popup.Close))
        finger.Tap(screen.EdgePoint());
}

bool CAutoplayPopups::Claim(const SPopup& popup)
{
    if (IAutoplayTaker* taker = TakerOf(popup.Menu))
    {
        const bool first = asked != popup.Menu;
        asked = popup.Menu;
        if (taker->TakeNext(first))
            return true;
        claimed = popup.Menu;  // all taken: from now on it is only closed
        return false;
    }
    if (popup.Claim == nullptr || !finger.TryPress(popup.Menu, popup.Claim))
        return false;
    claimed = popup.Menu;
    return true;
}

IAutoplayTaker* CAutoplayPopups::TakerOf(EMenuId menu) const
{
    for (const auto& [id, taker] : takers)
        if (id == menu)
            return taker;
    return nullptr;
}
}  // namespace Pexora
