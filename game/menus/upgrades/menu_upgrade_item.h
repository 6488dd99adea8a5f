#pragma once

#include "engine/presentation/menus/menu_part.h"
#include "engine/presentation/widgets/ui_image.h"
#include "engine/presentation/widgets/ui_text.h"
#include "game/model/config/currency.h"
#include "game/model/player_data/player_data_upgrade.h"
#include "platform/object/component.h"

namespace Platform
{
class CCanvasGroup;
class CObject;
class CSlider;
}  // namespace Platform

namespace Pexora
{
class CConfigUpgrade;
class CMenuUpgrade;
class COnClickActionButton;
class CUiMarker;

// One row of the upgrades: name, description and icon, the level as a bar and percentage, the next
// level's price on the buy button, a green badge while it is affordable and an overlay at the last level.
class CMenuUpgradeItem final : public Platform::CComponent, public VelmoEngine::IMenuPartCloseStart
{
public:
    // Designer data.
    VelmoEngine::CUiImage icon;
    VelmoEngine::CUiText labelName;
    VelmoEngine::CUiText labelDescription;
    COnClickActionButton* button = nullptr;
    VelmoEngine::CUiText labelPrice;
    Platform::CSlider* slider = nullptr;
    VelmoEngine::CUiText labelProgress;
    Platform::CCanvasGroup* overlay = nullptr;
    Platform::CObject* markerHolder = nullptr;

    void Init(CMenuUpgrade& owner, const CConfigUpgrade& upgradeConfig);
    void InitData(const SUpgrade& upgrade);
    void OnButtonClick();
    void OnMenuCloseStart() override { ReturnMarker(); }

    const CConfigUpgrade* Config() const { return config; }
    CUiMarker* Marker() const { return marker; }
    bool IsOverlayShown() const { return overlayShown; }

private:
    void RepaintMarker(int level);
    void ReturnMarker();

    CMenuUpgrade* menu = nullptr;
    const CConfigUpgrade* config = nullptr;
    CUiMarker* marker = nullptr;
    SCurrency price;
    bool overlayShown = false;
};
}  // namespace Pexora
