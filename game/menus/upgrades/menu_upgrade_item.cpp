/*
 * Shows one upgrade and forwards its button clicks to the owning menu. Init stores the owner and
 * config and must come before InitData, which uses both unchecked. InitData can be repeated and
 * redraws whatever depends on the level, including the marker, which is borrowed from the marker
 * manager and handed back when it no longer applies or the menu starts closing.
 */
#include "game/menus/upgrades/menu_upgrade_item.h"

#include <string>

#include "engine/foundation/core/extension.h"
#include "engine/foundation/core/math.h"
#include "game/interface/buttons/on_click_action_button.h"
#include "game/interface/menu_manager.h"
#include "game/interface/ui_marker_manager.h"
#include "game/menus/upgrades/menu_upgrade.h"
#include "game/model/config/config_upgrade.h"
#include "game/model/player_data/player_data_manager.h"
#include "platform/core/format.h"
#include "platform/object/object.h"
#include "platform/ui/slider.h"
#include "platform/ui_render/placeholder_sprites.h"

namespace Pexora
{
void CMenuUpgradeItem::Init(CMenuUpgrade& owner, const CConfigUpgrade& upgradeConfig)
{
    menu = &owner;
    config = &upgradeConfig;
    labelName.Init();
    labelDescription.Init();
    labelPrice.Init();
    labelProgress.Init();
    icon.SetSprite(Platform::SpriteIdOf(config->Icon()));
    labelName.SetText(config->Name());
    labelDescription.SetText(config->Description());
    if (button != nullptr)
        button->AddAction([this] { OnButtonClick(); });
}

void CMenuUpgradeItem::OnButtonClick()
{
    if (menu != nullptr && config != nullptr)
        menu->BuyUpgrade(config->Id());
}

// At level 1 of 4 the label shows the price of level 2, the bar stands at 0.25 and the text reads
// 25%.
void CMenuUpgradeItem::InitData(const SUpgrade& upgrade)
{
    const int level = upgrade.Level;
    const int last = config->LevelCount();
    labelPrice.SetText(std::to_string(config->GetPrice(level + 1).Value));
    // An upgrade with no levels shows a full bar, which also avoids dividing by zero.
    const float progress = last > 0 ? static_cast<float>(level) / static_cast<float>(last) : 1.0f;
    // Set without notifying, so a redraw does not look like a change made by the player.
    if (slider != nullptr)
        slider->SetValueWithoutNotify(progress);
    labelProgress.SetText(Platform::Format("{0}%", VelmoEngine::CMath::RoundToInt(progress * 100.0f)));
    overlayShown = config->IsMaxLevel(level);
    VelmoEngine::CExtension::SetEnableCanvas(overlay, overlayShown);
    RepaintMarker(level);
}

void CMenuUpgradeItem::RepaintMarker(int level)
{
    const SMenuManagerContext* context = menu->Context();
    CPlayerDataManager* data = context != nullptr ? context->PlayerData : nullptr;
    // data is null whenever context is, so the first test also guards context->Markers.
    if (data == nullptr || context->Markers == nullptr || markerHolder == nullptr ||
        config->IsMaxLevel(level))
    {
        ReturnMarker();
        return;
    }
    // Kept in a member because the marker's callback below reads it after this method has
    // returned.
    price = config->GetPrice(level + 1);
    if (!data->Currency().HaveCurrency(price.Id, price.Value))
    {
        ReturnMarker();
        return;
    }
    // A marker still held from an earlier repaint is reused, so a row never borrows two.
    if (marker == nullptr)
        marker = context->Markers->GetMarker();
    // The callback captures this row and the player data and checks the balance anew at each call,
    // giving 1 while the price is affordable and 0 otherwise.
    if (marker != nullptr)
        marker->Set(
            *markerHolder,
            [this, data] { return data->Currency().HaveCurrency(price.Id, price.Value) ? 1 : 0; },
            EMarkerType::ExclamationMark, EMarkerColor::Green, true);
}

void CMenuUpgradeItem::ReturnMarker()
{
    const SMenuManagerContext* context = menu != nullptr ? menu->Context() : nullptr;
    if (marker != nullptr && context != nullptr && context->Markers != nullptr)
        context->Markers->ReturnMarker(marker);
    // Cleared in every case, so a second call returns nothing twice and the next repaint borrows a
    // fresh marker.
    marker = nullptr;
}
}  // namespace Pexora
