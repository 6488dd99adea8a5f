/*
 * Decides for two tray icons when they show, when they get a marker and which menu a click opens.
 * Each repaint runs the base first, which sets the visibility, and then places a marker whose
 * callback asks the same condition again. A player level that can't be read counts as 0.
 */
#include "game/menus/tray/menu_tray_icons.h"

#include "engine/presentation/menus/menu_base.h"
#include "game/interface/menu_id.h"
#include "game/interface/menu_init_data.h"
#include "game/interface/menu_manager.h"
#include "game/interface/offline_earnings_menu.h"
#include "game/model/config/resources.h"
#include "game/model/player_data/player_data_manager.h"

namespace Pexora
{
namespace
{
int PlayerLevel(const CMenuManager* menus)
{
    return menus != nullptr && menus->Context().PlayerData != nullptr
               ? menus->Context().PlayerData->Progress().Level()
               : 0;
}
}  // namespace

void CMenuTrayIconOfflineEarnings::Init(CMenuManager& menus)
{
    CMenuTrayIconBase::Init(menus);
    // Stays null when the menu is absent or does not implement the interface, and the icon then
    // reports nothing available.
    offlineEarnings = dynamic_cast<const IOfflineEarningsMenu*>(
        menus.GetMenu<VelmoEngine::CMenuBase>(ToInt(EMenuId::OfflineEarnings)));
}

bool CMenuTrayIconOfflineEarnings::IsAvailable() const
{
    return offlineEarnings != nullptr &&
           offlineEarnings->GetOfflineEarningsState() == EOfflineEarningsState::Available;
}

void CMenuTrayIconOfflineEarnings::Repaint()
{
    CMenuTrayIconBase::Repaint();
    // Placed only while no marker is held; from then on the callback alone turns the value to 0
    // when the earnings are gone.
    if (IsAvailable() && Marker() == nullptr)
        PlaceMarker([this] { return IsAvailable() ? 1 : 0; }, EMarkerType::ExclamationMark);
}

bool CMenuTrayIconOfflineEarnings::IsVisible() const
{
    // The bound itself is still hidden: level 11 does not show the icon, level 12 does.
    return PlayerLevel(Menus()) > kHiddenUpToLevel;
}

void CMenuTrayIconOfflineEarnings::OnClick()
{
    CMenuTrayIconBase::OnClick();
    if (Menus() == nullptr)
        return;
    // The menu goes through the queue at the popup order, and the callback has it load its data if
    // it implements IMenuInitData.
    Menus()->MenuQueue().Append({CMenuManager::kPopupOrder, EMenuId::OfflineEarnings,
                                 [](VelmoEngine::CMenuBase* menu)
                                 {
                                     if (auto* popup = dynamic_cast<IMenuInitData*>(menu))
                                         popup->InitData();
                                 }});
}

bool CMenuTrayIconTreasureHunt::NothingClaimed() const
{
    // Index 0 already is a claimed reward, so only a negative index means that nothing was
    // claimed.
    return Menus() != nullptr && Menus()->Context().PlayerData != nullptr &&
           Menus()->Context().PlayerData->Other().LastClaimedTreasureHuntRewardIndex() < 0;
}

void CMenuTrayIconTreasureHunt::Repaint()
{
    CMenuTrayIconBase::Repaint();
    if (NothingClaimed())
        PlaceMarker([this] { return NothingClaimed() ? 1 : 0; }, EMarkerType::Number);
}

bool CMenuTrayIconTreasureHunt::IsVisible() const
{
    const CMenuManager* menus = Menus();
    if (menus == nullptr || menus->Context().Resources == nullptr)
        return false;
    // Here the bound is included: with an unlock level of 5 the icon shows at level 5.
    return PlayerLevel(menus) >= menus->Context().Resources->TreasureHunt().UnlockLevel();
}

void CMenuTrayIconTreasureHunt::OnClick()
{
    CMenuTrayIconBase::OnClick();
    if (Menus() != nullptr)
        Menus()->OpenMenu(ToInt(EMenuId::TreasureHunt), VelmoEngine::CMenuManagerBase::CompleteCallback{}, {},
                          false, std::nullopt);
}
}  // namespace Pexora
