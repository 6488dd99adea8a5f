#pragma once

#include <functional>

#include "game/interface/scroll_list/ui_simple_pool_object.h"
#include "game/interface/scroll_list/ui_simple_pooled_scroll_rect_data.h"
#include "platform/object/component.h"

namespace Platform
{
class CCanvasGroup;
class CObject;
}  // namespace Platform

namespace Pexora
{
class CMenuTreasureHuntItem;
class CMenuTreasureHuntItemButton;
class CMenuTreasureHuntPoolHandler;
class CUiCoins;
class CUiMarker;
class CUiUnit;
struct STreasureHuntReward;

// One cart of the day's chain.
class CMenuTreasureHuntItemData final : public Grindvale::CUiSimplePooledScrollRectData<CMenuTreasureHuntItem>
{
public:
    static constexpr float kCartHeight = 632.0f;  // [Units: canvas units]

    CMenuTreasureHuntItemData(CMenuTreasureHuntPoolHandler& handler, const STreasureHuntReward& reward,
                              int index)
        : PoolHandler(&handler), TreasureHuntReward(&reward), RewardIndex(index)
    {
    }

    void Set(CMenuTreasureHuntItem* poolObject) override;
    bool ShouldBeVisible(const glm::vec3& boundsMin, const glm::vec3& boundsMax) const override;

    CMenuTreasureHuntPoolHandler* PoolHandler = nullptr;
    const STreasureHuntReward* TreasureHuntReward = nullptr;
    int RewardIndex = 0;
};

// The pooled object of a cart: its reward, its claim button and, on the first cart, a badge.
class CMenuTreasureHuntItem final : public Platform::CComponent, public Grindvale::IUiSimplePoolObject
{
public:
    // Designer data.
    CUiCoins* currency = nullptr;
    Platform::CCanvasGroup* currencyCg = nullptr;
    CUiUnit* unit = nullptr;
    Platform::CCanvasGroup* unitCg = nullptr;
    CMenuTreasureHuntItemButton* claimButton = nullptr;
    Platform::CObject* markerHolder = nullptr;

    // Before the pool's Init.
    void SetHandler(CMenuTreasureHuntPoolHandler& handler) { poolHandler = &handler; }
    const CMenuTreasureHuntPoolHandler* Handler() const { return poolHandler; }

    void Init() override;
    void OnCollect() override;
    void OnRecycle() override;
    void SetLocalPosition(const glm::vec3& position) override;
    void Set(const CMenuTreasureHuntItemData& data);
    // Grants the cart's reward, after a rewarded ad when the cart needs one; onFail when it cannot.
    void ClaimReward(std::function<void()> onFail);
    void SetClaimButtonActive();

    // The reward index of the bound cart, -1 when none is bound.
    int RewardIndex() const { return rewardIndex; }
    CUiMarker* Marker() const { return marker; }

private:
    bool CanAddUnit() const;
    void Grant(bool adWatched);
    void ReturnMarker();

    CMenuTreasureHuntPoolHandler* poolHandler = nullptr;
    Platform::CCanvasGroup* canvasGroup = nullptr;
    // Copied from the cart's data, which moves when a claimed cart leaves the list.
    const STreasureHuntReward* reward = nullptr;
    int rewardIndex = -1;
    CUiMarker* marker = nullptr;
};
}  // namespace Pexora
