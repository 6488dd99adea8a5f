/*
 * Declares a pooled row that shows one challenge at a time and handles its claims. The owner calls
 * SetMenu first and then Repaint with a challenge, which the row keeps as a pointer and changes
 * when a reward is claimed. The pool and menu hooks add the click listener, toggle the object and
 * hand back the marker.
 */
#pragma once

#include <functional>

#include "engine/foundation/pools/simple_poolable.h"
#include "engine/presentation/menus/menu_part.h"
#include "engine/presentation/widgets/ui_image.h"
#include "engine/presentation/widgets/ui_text.h"
#include "game/interface/rewarded_ad_request.h"
#include "platform/object/component.h"

namespace VelmoEngine
{
class CMultiImageBase;
class CTweener;
}  // namespace VelmoEngine

namespace Platform
{
class CClickable;
class CObject;
}  // namespace Platform

namespace Pexora
{
class CConfigDailyChallenge;
class CDailyChallenge;
class CMenuDailyChallenges;
class CUiMarker;

// One row of the daily challenges: description and progress, the reward and the claim button. A
// finished challenge pays once for free, then offers the same reward again for a rewarded ad.
class CMenuDailyChallengesTemplate final : public Platform::CComponent,
                                           public VelmoEngine::ISimplePoolable,
                                           public VelmoEngine::ISimplePoolInitable,
                                           public VelmoEngine::IMenuPartCloseStart
{
public:
    static constexpr int kNormalImage = 0;
    static constexpr int kDoubleRewardImage = 1;

    // Designer data.
    VelmoEngine::CMultiImageBase* bgImage = nullptr;
    Platform::CObject* progressWrapper = nullptr;
    VelmoEngine::CUiText progressDescription;
    VelmoEngine::CUiText progressBarValue;
    VelmoEngine::CUiImage progressImage;
    Platform::CObject* doubleRewardWrapper = nullptr;
    VelmoEngine::CTweener* raysTweener = nullptr;  // may be none
    Platform::CObject* rewardWrapper = nullptr;
    Platform::CObject* adIconWrapper = nullptr;
    VelmoEngine::CUiImage rewardIcon;
    VelmoEngine::CUiText rewardAmount;
    Platform::CObject* markerHolder = nullptr;
    Platform::CObject* finishedRewardGraphics = nullptr;
    Platform::CClickable* claimButton = nullptr;

    void SetMenu(CMenuDailyChallenges& owner) { menu = &owner; }

    void PoolInit() override;
    void Enable() override;
    void Disable(std::function<void()> onComplete) override;
    void OnMenuCloseStart() override;

    void Repaint(CDailyChallenge& challenge);
    // True while a free or a double claim is still open on a finished challenge; decides whether
    // the claim button is shown.
    bool CanBeClaimed() const;
    void OnClaim();

    const CDailyChallenge* Data() const { return data; }
    CUiMarker* Marker() const { return marker; }

protected:
    void OnTeardown() override;

private:
    void RepaintDescription();
    void RepaintReward();
    void RepaintMarker();
    void AddDailyReward();
    bool IsFinished() const;
    void ReturnMarker();

    CMenuDailyChallenges* menu = nullptr;
    // Not owned: it points to the challenge passed to Repaint, which must stay in place for as
    // long as the row uses it.
    CDailyChallenge* data = nullptr;
    // Set together with data by Repaint; null if no config is found, in which case the row isn't
    // painted.
    const CConfigDailyChallenge* config = nullptr;
    // Borrowed from the marker manager; null until first needed and again after ReturnMarker.
    CUiMarker* marker = nullptr;
    CRewardedAdRequest adRequest;
    // Listener id on claimButton, or -1 when none is registered.
    int clickListener = -1;
};
}  // namespace Pexora
