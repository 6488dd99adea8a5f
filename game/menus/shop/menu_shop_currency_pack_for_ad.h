#pragma once

#include "engine/presentation/menus/menu_part.h"
#include "engine/presentation/widgets/ui_image.h"
#include "engine/presentation/widgets/ui_text.h"
#include "game/interface/rewarded_ad_request.h"
#include "game/model/config/config_field_enums.h"
#include "game/model/config/currency.h"
#include "game/model/player_data/player_data_enums.h"
#include "platform/object/component.h"
#include "platform/ui/ui_material.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace Platform
{
class CObject;
class CRectTransform;
}  // namespace Platform

namespace Pexora
{
class CMenuShop;
class CMenuShopLockGraphic;
class COnClickActionButton;
class CPlayerDataAd;
class CUiCoins;
class CUiMarker;

// One pack of the shop: free the first time, then for a rewarded ad at most MaxAdsToWatch times a
// day. Its value follows the player's level when the shop is built.
class CMenuShopCurrencyPackForAd final : public Platform::CComponent, public VelmoEngine::IMenuPartCloseStart
{
public:
    static constexpr int MaxAdsToWatch = 2;
    static constexpr glm::vec4 kGreyedOutColor{1.0f, 1.0f, 1.0f, 0.6f};
    static constexpr const char* kComeBackTomorrowKey = "Menu.Shop.ComeBackTomorrow";

    // Designer data.
    EShopItem Id = EShopItem::None;
    EAdSourceRewarded adType = EAdSourceRewarded::None;
    CUiCoins* currencyGraphics = nullptr;
    CMenuShopLockGraphic* lockGraphic = nullptr;
    COnClickActionButton* button = nullptr;
    VelmoEngine::CUiImage buttonImage;
    VelmoEngine::CUiImage adIcon;
    VelmoEngine::CUiText buttonText;
    Platform::CRectTransform* buttonTextRect = nullptr;
    Platform::CObject* markerHolder = nullptr;
    // The button's look while it can be pressed.
    Platform::CUiMaterialRef waveMaterial;

    void Init(CMenuShop& menu);
    void Repaint();
    void OnButtonClick();
    void OnMenuCloseStart() override { ReturnMarker(); }

    const SCurrency& PackValue() const { return packValue; }
    // Taken as often as today allows: free claim gone and the day's ads watched. A count of an earlier
    // day is dropped first.
    bool IsSoldOutToday();
    bool IsAdRunning() const { return adRequest.IsProcessing(); }
    CUiMarker* Marker() const { return marker; }

private:
    SCurrency GetPackValue() const;
    // The count belongs to today, also in a run that went past midnight.
    void ResetCountOnNewDay();
    void Grant();
    void RepaintButton(bool soldOut);
    void RepaintLabel(bool freeTaken);
    void RepaintMarker(bool freeTaken);
    void ReturnMarker();

    CMenuShop* menu = nullptr;
    CPlayerDataAd* adData = nullptr;
    SCurrency packValue;
    glm::vec2 defaultTextAnchoredPosition{0.0f};
    glm::vec2 defaultTextSizeDelta{0.0f};
    CUiMarker* marker = nullptr;
    CRewardedAdRequest adRequest;
};
}  // namespace Pexora
