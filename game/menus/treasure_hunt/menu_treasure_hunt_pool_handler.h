/*
 * Declares the scrolling cart list together with its track scenery, countdown and claim animation.
 * The menu calls Init once, the open and close hooks start and stop the work, and carts call back
 * through AddReward and the getters. Layout is fixed by the constants, in a space where y falls
 * from 0 at the top.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/foundation/pools/simple_pool.h"
#include "engine/presentation/menus/menu_part.h"
#include "engine/presentation/widgets/ui_text.h"
#include "game/interface/scroll_list/ui_simple_pooled_scroll_rect.h"
#include "game/menus/treasure_hunt/menu_treasure_hunt_decoration.h"
#include "game/menus/treasure_hunt/menu_treasure_hunt_item.h"
#include "platform/routines/routine.h"

namespace Platform
{
class CCanvasGroup;
class CTransform;
}  // namespace Platform

namespace Pexora
{
class CMenuPexora;
class CPlayerDataManager;
struct SMenuManagerContext;
struct SVariableReward;

// The day's carts still to claim, stacked down the rail track in a pooled scrolling list; a claimed cart
// drives up out of view while the others move up.
class CMenuTreasureHuntPoolHandler final
    : public Grindvale::CUiSimplePooledScrollRect<CMenuTreasureHuntItem, CMenuTreasureHuntItemData>,
      public VelmoEngine::IMenuPartOpenStart,
      public VelmoEngine::IMenuPartCloseStart
{
public:
    static constexpr float kTopPadding = 746.0f;  // [Units: canvas units]
    static constexpr float kCartHeight = CMenuTreasureHuntItemData::kCartHeight;
    // With the cart height this makes a step of 702 from one cart to the next.
    static constexpr float kSpacing = 70.0f;
    static constexpr int kRailsPool = 20;
    static constexpr int kStonesPool = 5;
    // Distance from the centre line; the sign alternates from stone to stone.
    static constexpr float kStoneX = 340.0f;
    static constexpr float kStoneStep = 601.0f;
    // Twice the speed of the other carts, so the claimed one pulls away from them.
    static constexpr float kClaimedCartSpeed = 20.0f;  // [Units: canvas units per frame]
    static constexpr float kCartSpeed = 10.0f;
    // Carts that fit on screen without scrolling.
    static constexpr int kCartsWithoutScrolling = 2;

    // Designer data.
    std::string cartTemplate;
    // Copied into its pool's factory by Init, so it must be filled in before then; the same holds
    // for the stone's.
    std::string railTemplate;
    std::string stoneTemplate;
    Platform::CObject* cartsParent = nullptr;
    Platform::CObject* railsParent = nullptr;
    Platform::CObject* stonesParent = nullptr;
    // Shown while no cart is left to claim.
    Platform::CCanvasGroup* allRewardClaimedCg = nullptr;
    VelmoEngine::CUiText timer;

    void Init(CMenuPexora& menu, const SMenuManagerContext* context);
    void OnMenuOpenStart() override;
    void OnMenuCloseStart() override;
    // Pays out and records the claim, then starts the animation; does nothing without player data.
    void AddReward(const SVariableReward& reward, const Platform::CTransform* particleStart);

    const SMenuManagerContext* Context() const { return context; }
    // Null when there is no context, so callers check it.
    CPlayerDataManager* PlayerDataManager() const;
    Platform::CObject* CartsParent() const { return cartsParent; }
    // The coins of a reward multiplier of 1.
    int LevelReward() const;
    // The index of the cart that can be claimed now.
    int NextRewardIndex() const;
    void PlayClick() const;

    const std::vector<CMenuTreasureHuntItemData>& Items() const { return allItems; }
    // True from a claim until its cart has left the list.
    bool IsAnimating() const { return animCoroutine.Valid(); }
    size_t RailCount() const { return rails.size(); }
    size_t StoneCount() const { return stones.size(); }

    static float ContentHeight(int carts);
    // Top edge of a cart by its place in the list, not its reward index: places 0, 1 and 2 give
    // -746, -1448 and -2150. The third ends at -2782, matching ContentHeight(3) = 2782.
    static float CartY(int index)
    {
        return -kTopPadding - static_cast<float>(index) * (kCartHeight + kSpacing);
    }

private:
    void BuildItems();
    void Relayout();
    void SetContentHeight(float height);
    void PlaceRails();
    void PlaceStones();
    void SetTimer();
    // Takes the handle by reference, because it also empties it.
    void StopRunning(Platform::CRoutineHandle& routine);
    void RemoveFirstItem();
    Platform::CRoutine Countdown();
    Platform::CRoutine MoveAllItems();

    CMenuPexora* menu = nullptr;
    const SMenuManagerContext* context = nullptr;
    // The carts left to claim, in chain order, with the next one at the front. The base list holds
    // this vector's address.
    std::vector<CMenuTreasureHuntItemData> allItems;
    std::unique_ptr<VelmoEngine::CSimplePool<CMenuTreasureHuntRail>> railsPool;
    std::unique_ptr<VelmoEngine::CSimplePool<CMenuTreasureHuntStone>> stonesPool;
    // Pieces taken from the pool and placed; a non-empty list stops a second placement.
    std::vector<CMenuTreasureHuntRail*> rails;
    std::vector<CMenuTreasureHuntStone*> stones;
    Platform::CRoutineHandle timerCoroutine;
    Platform::CRoutineHandle animCoroutine;
    // The seconds last written to the timer text, -1 to force a write.
    int64_t shownSeconds = -1;
};
}  // namespace Pexora
