/*
 * Binds a cart of the chain to a pooled object, paints its reward and carries out the claim. The
 * list's data calls Set on the object it is given; Set copies the reward and index and paints from
 * them. A press on the claim button comes back through ClaimReward, which grants at once or after
 * an ad, and Grant passes the reward to the pool handler, which stores the claim and moves the
 * carts. OnRecycle clears the binding, so callbacks that arrive later find no reward.
 */
#include "game/menus/treasure_hunt/menu_treasure_hunt_item.h"

#include "engine/foundation/core/extension.h"
#include "game/interface/menu_manager.h"
#include "game/interface/rewarded_ads.h"
#include "game/interface/ui_marker.h"
#include "game/interface/ui_marker_manager.h"
#include "game/interface/widgets/ui_coins.h"
#include "game/interface/widgets/ui_unit.h"
#include "game/menus/treasure_hunt/menu_treasure_hunt_item_button.h"
#include "game/menus/treasure_hunt/menu_treasure_hunt_pool_handler.h"
#include "game/model/config/config_treasure_hunt.h"
#include "game/model/player_data/player_data_manager.h"
#include "platform/object/object.h"
#include "platform/ui/canvas_group.h"

namespace Pexora
{
void CMenuTreasureHuntItemData::Set(CMenuTreasureHuntItem* poolObject)
{
    CUiSimplePooledScrollRectData::Set(poolObject);
    if (poolObject != nullptr)
        poolObject->Set(*this);
}

bool CMenuTreasureHuntItemData::ShouldBeVisible(const glm::vec3& boundsMin, const glm::vec3& boundsMax) const
{
    // Position.y is the cart's top edge and y falls downwards: a cart at -746 reaches down to
    // -1378. Edges that merely touch do not count, so bounds whose top is at -1378 leave it
    // hidden.
    return Position.y - kCartHeight < boundsMax.y && boundsMin.y < Position.y;
}

// Needs SetHandler first, since the resources for the widgets come from the handler's context;
// without a handler they are given null.
void CMenuTreasureHuntItem::Init()
{
    canvasGroup = Object().GetComponent<Platform::CCanvasGroup>();
    const SMenuManagerContext* context = poolHandler != nullptr ? poolHandler->Context() : nullptr;
    const CResources* resources = context != nullptr ? context->Resources : nullptr;
    if (currency != nullptr)
        currency->Init(resources);
    if (unit != nullptr)
        unit->Init({resources, nullptr});
    if (claimButton != nullptr)
        claimButton->Init(*this);
}

void CMenuTreasureHuntItem::OnCollect()
{
    VelmoEngine::CExtension::SetEnableCanvas(canvasGroup, true);
}

void CMenuTreasureHuntItem::OnRecycle()
{
    VelmoEngine::CExtension::SetEnableCanvas(canvasGroup, false);
    ReturnMarker();
    // Grant returns early on a null reward, so an ad that ends after the cart was recycled pays
    // nothing.
    reward = nullptr;
    rewardIndex = -1;
}

void CMenuTreasureHuntItem::SetLocalPosition(const glm::vec3& position)
{
    Object().Transform().SetLocalPosition(position);
}

void CMenuTreasureHuntItem::Set(const CMenuTreasureHuntItemData& data)
{
    reward = data.TreasureHuntReward;
    rewardIndex = data.RewardIndex;
    if (poolHandler == nullptr || reward == nullptr)
        return;
    if (Platform::CObject* parent = poolHandler->CartsParent();
        parent != nullptr && Object().Parent() != parent)
        Object().Transform().SetParent(&parent->Transform(), true);
    const SVariableReward& kind = reward->Reward;
    const CPlayerDataManager* playerData = poolHandler->PlayerDataManager();
    // Both groups are set each time, because a pooled object may have shown the other kind of
    // reward before.
    VelmoEngine::CExtension::SetEnableCanvas(unitCg, kind.UseUnit);
    VelmoEngine::CExtension::SetEnableCanvas(currencyCg, !kind.UseUnit);
    if (kind.UseUnit)
    {
        if (unit != nullptr && playerData != nullptr)
            unit->Repaint(playerData->Units().AdjustUnit(kind.Unit));
    }
    else if (currency != nullptr)
    {
        // Coins scale with the level reward, crystals are a fixed amount: a level reward of 100
        // and a multiplier of 3 show 300 coins.
        if (kind.UseCoins)
            currency->Repaint(poolHandler->LevelReward() * kind.CoinsMultiplier, ECurrency::SoftCurrency);
        else
            currency->Repaint(kind.CrystalsValue, ECurrency::HardCurrency);
    }
    const SMenuManagerContext* context = poolHandler->Context();
    // Only the first cart of the whole chain takes a marker, and one already held is used again
    // rather than fetched twice.
    if (rewardIndex == 0 && marker == nullptr && markerHolder != nullptr && context != nullptr &&
        context->Markers != nullptr)
        marker = context->Markers->GetMarker();
    if (marker != nullptr)
        marker->Set(
            *markerHolder, [this] { return rewardIndex == 0 ? 1 : 0; }, EMarkerType::ExclamationMark,
            EMarkerColor::Red, false);
    if (claimButton != nullptr)
        claimButton->Repaint(poolHandler->NextRewardIndex() == rewardIndex, reward->WatchAd);
}

// onFail is called without a check, so it must not be empty. Room for a unit is tested before the
// ad, so that no ad is watched for a unit that cannot be added.
void CMenuTreasureHuntItem::ClaimReward(std::function<void()> onFail)
{
    if (reward == nullptr || poolHandler == nullptr || !CanAddUnit())
    {
        onFail();
        return;
    }
    if (!reward->WatchAd)
    {
        Grant(false);
        return;
    }
    const SMenuManagerContext* context = poolHandler->Context();
    if (context == nullptr || context->Ads == nullptr)
    {
        onFail();
        return;
    }
    context->Ads->TryPlayAd([this] { Grant(true); }, std::move(onFail), EAdSourceRewarded::TreasureHunt);
}

// Reads reward and poolHandler unchecked; ClaimReward tests both before it calls this. Rewards
// other than units pass without player data.
bool CMenuTreasureHuntItem::CanAddUnit() const
{
    const CPlayerDataManager* playerData = poolHandler->PlayerDataManager();
    return !reward->Reward.UseUnit || (playerData != nullptr && playerData->Units().CanAddUnit(1, true));
}

void CMenuTreasureHuntItem::Grant(bool adWatched)
{
    if (reward == nullptr || poolHandler == nullptr)
        return;
    // Kept before AddReward starts moving the carts, as OnRecycle sets rewardIndex to -1 and the
    // analytics call below still needs the claimed one.
    const int index = rewardIndex;
    poolHandler->AddReward(reward->Reward, currency != nullptr ? currency->ParticleSource() : nullptr);
    ReturnMarker();
    if (const SMenuManagerContext* context = poolHandler->Context())
        SInterfaceAnalytics::Call(context->Analytics.TreasureHunt, adWatched, index);
}

// For a cart that is already bound when it becomes the next one: the list's movement alone does
// not call Set again to repaint its button.
void CMenuTreasureHuntItem::SetClaimButtonActive()
{
    if (claimButton != nullptr && reward != nullptr)
        claimButton->Repaint(true, reward->WatchAd);
}

void CMenuTreasureHuntItem::ReturnMarker()
{
    const SMenuManagerContext* context = poolHandler != nullptr ? poolHandler->Context() : nullptr;
    if (marker != nullptr && context != nullptr && context->Markers != nullptr)
        context->Markers->ReturnMarker(marker);
    // Cleared even when no marker manager is there to take it, so the object never holds on to an
    // old marker.
    marker = nullptr;
}
}  // namespace Pexora
