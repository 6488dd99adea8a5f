/*
 * Builds the list of unclaimed carts, lays out the track and animates a claim. Opening the menu
 * rebuilds allItems from the player data, positions the carts, places rails and stones and only
 * then activates the list. A claim enters through AddReward, which stores it before starting
 * MoveAllItems; that routine drives the first cart off, removes it and enables the next. The two
 * routine handles are shared state: a valid animCoroutine tells OnMenuCloseStart that a claimed
 * cart is still in the list.
 */
#include "game/menus/treasure_hunt/menu_treasure_hunt_pool_handler.h"

#include <algorithm>

#include "engine/foundation/core/extension.h"
#include "engine/foundation/localisation/translation.h"
#include "engine/foundation/time/velmo_time_span.h"
#include "game/interface/menu_manager.h"
#include "game/interface/menu_pexora.h"
#include "game/menus/treasure_hunt/treasure_hunt_day.h"
#include "game/model/config/resources.h"
#include "game/model/player_data/player_data_manager.h"
#include "platform/object/world.h"
#include "platform/ui/canvas_group.h"

namespace Pexora
{
namespace
{
constexpr const char* kTimerKey = "Menu.TreasureHunt.Timer";

template <typename T>
std::unique_ptr<VelmoEngine::CSimplePool<T>> MakePool(Platform::CWorld& world, const std::string& path,
                                                      int size, Platform::CObject* parent)
{
    VelmoEngine::SSimplePoolTemplate<T> piece;
    // The path is captured by value, because the pool may call Make after this function has
    // returned.
    piece.Make = [&world, path](Platform::CObject* under) { return world.InstantiateWith<T>(path, under); };
    return std::make_unique<VelmoEngine::CSimplePool<T>>(piece, size, parent);
}
}  // namespace

void CMenuTreasureHuntPoolHandler::Init(CMenuPexora& owner, const SMenuManagerContext* pContext)
{
    menu = &owner;
    context = pContext;
    railsPool = MakePool<CMenuTreasureHuntRail>(World(), railTemplate, kRailsPool, railsParent);
    stonesPool = MakePool<CMenuTreasureHuntStone>(World(), stoneTemplate, kStonesPool, stonesParent);
    VelmoEngine::CExtension::SetEnableCanvas(allRewardClaimedCg, false);
    timer.Init();
    // Set before the base Init below, which is given the template's carts to pool; each cart needs
    // its handler before its own Init runs.
    Template = [this](Platform::CObject* parent)
    {
        auto* cart = World().InstantiateWith<CMenuTreasureHuntItem>(cartTemplate, parent);
        if (cart != nullptr)
            cart->SetHandler(*this);
        return cart;
    };
    const int rewards = context != nullptr && context->Resources != nullptr
                            ? static_cast<int>(context->Resources->TreasureHunt().Rewards.size())
                            : 0;
    // The base receives the address of allItems, so the vector is refilled in place and never
    // replaced by another object.
    CUiSimplePooledScrollRect::Init(&allItems, rewards);
    SetActive(false);
}

CPlayerDataManager* CMenuTreasureHuntPoolHandler::PlayerDataManager() const
{
    return context != nullptr ? context->PlayerData : nullptr;
}

int CMenuTreasureHuntPoolHandler::LevelReward() const
{
    // What the player data pays for a coin cart.
    CPlayerDataManager* data = PlayerDataManager();
    return data != nullptr && data->Hooks().ComputeLevelReward ? data->Hooks().ComputeLevelReward(1.0f).Value
                                                               : 0;
}

int CMenuTreasureHuntPoolHandler::NextRewardIndex() const
{
    const CPlayerDataManager* data = PlayerDataManager();
    // One past the last claimed index: after claiming cart 2 the next is 3. Without player data
    // the chain begins at 0.
    return data != nullptr ? data->Other().LastClaimedTreasureHuntRewardIndex() + 1 : 0;
}

void CMenuTreasureHuntPoolHandler::PlayClick() const
{
    if (menu != nullptr)
        menu->PlaySound(EAudio::Click);
}

// The padding above the first cart, the carts and the gaps between them. The max keeps an empty
// list at 746, where a plain carts - 1 would take off a gap.
float CMenuTreasureHuntPoolHandler::ContentHeight(int carts)
{
    return static_cast<float>(carts) * kCartHeight + kTopPadding +
           static_cast<float>(std::max(carts - 1, 0)) * kSpacing;
}

void CMenuTreasureHuntPoolHandler::OnMenuOpenStart()
{
    // Order matters: Relayout and the scenery measure allItems, and activating last lets the list
    // start from final positions.
    BuildItems();
    Relayout();
    PlaceRails();
    PlaceStones();
    SetActive(true);
}

void CMenuTreasureHuntPoolHandler::OnMenuCloseStart()
{
    SetActive(false);
    if (animCoroutine.Valid())
    {
        // The claim is already stored, so the cart is dropped at once instead of finishing its
        // drive.
        RemoveFirstItem();
        StopRunning(animCoroutine);
    }
    StopRunning(timerCoroutine);
}

void CMenuTreasureHuntPoolHandler::BuildItems()
{
    SetActive(false);  // gives every cart back before its data goes
    allItems.clear();
    if (context == nullptr || context->Resources == nullptr)
        return;
    const std::vector<STreasureHuntReward>& rewards = context->Resources->TreasureHunt().Rewards;
    // Carts keep their index in the full chain: with 7 rewards and 3 as the next index, the list
    // holds carts 3 to 6. It stays empty once all are claimed.
    for (int i = std::max(NextRewardIndex(), 0); i < static_cast<int>(rewards.size()); ++i)
        allItems.emplace_back(*this, rewards[static_cast<size_t>(i)], i);
}

void CMenuTreasureHuntPoolHandler::Relayout()
{
    const int carts = static_cast<int>(allItems.size());
    SetContentHeight(ContentHeight(carts));
    for (int i = 0; i < carts; ++i)
        allItems[static_cast<size_t>(i)].SetPosition(0.0f, CartY(i), 0.0f);
    if (ScrollRect() != nullptr)
        ScrollRect()->SetVertical(carts > kCartsWithoutScrolling);
    SetTimer();
}

void CMenuTreasureHuntPoolHandler::SetContentHeight(float height)
{
    if (ScrollRect() != nullptr && ScrollRect()->Content() != nullptr)
    {
        Platform::CRectTransform& content = *ScrollRect()->Content();
        content.SetSize({content.Size().x, height});
    }
}

void CMenuTreasureHuntPoolHandler::PlaceRails()
{
    // Rails already placed are kept when the menu opens again.
    if (!rails.empty() || railsPool == nullptr)
        return;
    CMenuTreasureHuntRail* rail = railsPool->Get().item;
    if (rail == nullptr)
        return;
    const float height = rail->RectTransform().Size().y;
    if (height <= 0.0f)
        return;  // a flat rail would never reach the bottom
    const float viewHeight =
        ScrollRect() != nullptr ? Platform::CRectTransform::Of(ScrollRect()->Object()).Size().y : 0.0f;
    // Y falls downwards, so the smaller value is the lower edge; the track fills the view even
    // when the carts need less.
    const float limit = std::min(-ContentHeight(static_cast<int>(allItems.size())), -viewHeight);
    // The first piece gives both the start and the step. From 0 with a height of 500 and a limit
    // of -2782, six rails stand at 0 to -2500.
    for (float y = rail->RectTransform().AnchoredPosition().y; y > limit; y -= height)
    {
        if (rail == nullptr)
            rail = railsPool->Get().item;
        if (rail == nullptr)
            return;
        rail->SetAnchoredPositionY(y);
        rails.push_back(rail);
        rail = nullptr;
    }
    // Reached with a piece in hand only when the loop placed none, so the piece fetched for
    // measuring goes back.
    if (rail != nullptr)
        railsPool->Return(rail);
}

void CMenuTreasureHuntPoolHandler::PlaceStones()
{
    if (!stones.empty() || stonesPool == nullptr)
        return;
    CMenuTreasureHuntStone* stone = stonesPool->Get().item;
    if (stone == nullptr)
        return;
    const float limit = -ContentHeight(static_cast<int>(allItems.size()));
    float x = -kStoneX;
    // The sign of x flips at each step, so stones alternate sides: from y = -300 they stand at
    // (-340, -300), (340, -901), (-340, -1502).
    for (float y = stone->RectTransform().AnchoredPosition().y; y > limit; y -= kStoneStep, x = -x)
    {
        if (stone == nullptr)
            stone = stonesPool->Get().item;
        if (stone == nullptr)
            return;
        stone->RectTransform().SetAnchoredPosition({x, y});
        stones.push_back(stone);
        stone = nullptr;
    }
    if (stone != nullptr)
        stonesPool->Return(stone);
}

void CMenuTreasureHuntPoolHandler::SetTimer()
{
    VelmoEngine::CExtension::SetEnableCanvas(allRewardClaimedCg, allItems.empty());
    StopRunning(timerCoroutine);
    // No real countdown is negative, so the first pass of the new routine writes the text.
    shownSeconds = -1;
    timerCoroutine = StartRoutine(Countdown());
}

void CMenuTreasureHuntPoolHandler::StopRunning(Platform::CRoutineHandle& routine)
{
    if (routine.Valid())
        StopRoutine(routine);
    // The handle is emptied as well, since other methods read Valid() as "still running".
    routine = {};
}

Platform::CRoutine CMenuTreasureHuntPoolHandler::Countdown()
{
    for (;;)
    {
        // The remainder turns a full day left, as at midnight itself, into 0.
        const int64_t seconds = CTime::GetTimeUntilMidnight() % CTime::kSecondsPerDay;
        // The text changes once a second; the frames between keep it.
        if (seconds != shownSeconds)
        {
            shownSeconds = seconds;
            const std::string& time =
                VelmoEngine::SVelmoTimeSpan(seconds, &VelmoEngine::SVelmoTimeSpan::DefaultFormat()).GetTime();
            timer.SetText(
                VelmoEngine::CTranslation::Instance()->GetText(kTimerKey, {time}).value_or(kTimerKey));
        }
        co_await Platform::NextFrame();
    }
}

void CMenuTreasureHuntPoolHandler::AddReward(const SVariableReward& reward,
                                             const Platform::CTransform* particleStart)
{
    CPlayerDataManager* data = PlayerDataManager();
    if (data == nullptr)
        return;
    data->AddReward(reward, particleStart, false);
    // Reward and day are stored before the animation starts, so closing the menu midway loses
    // nothing; TryResetRewards in the menu compares this day.
    data->Other().SetLastClaimedTreasureHuntReward(TreasureHuntToday());
    StopRunning(animCoroutine);
    animCoroutine = StartRoutine(MoveAllItems());
}

Platform::CRoutine CMenuTreasureHuntPoolHandler::MoveAllItems()
{
    if (allItems.empty())
        co_return;
    float contentHeight = ContentHeight(static_cast<int>(allItems.size()));
    // The first cart rises from -746 by 20 a frame and passes 632 after 69 frames. The others have
    // risen 690 by then, and Relayout supplies the last 12 of their 702 step.
    while (!allItems.empty() && allItems.front().Position.y < kCartHeight)
    {
        allItems.front().MovePositionY(kClaimedCartSpeed);
        for (size_t i = 1; i < allItems.size(); ++i)
            allItems[i].MovePositionY(kCartSpeed);
        contentHeight -= kCartSpeed;
        SetContentHeight(contentHeight);
        // Repainted each frame, so that carts coming into view get an object while the list moves.
        Repaint();
        co_await Platform::NextFrame();
    }
    RemoveFirstItem();
    Relayout();
    Repaint();
    // A cart out of view has no object; its button is painted by Set when it gets one.
    if (!allItems.empty() && allItems.front().ActualObject != nullptr)
        allItems.front().ActualObject->SetClaimButtonActive();
    // Left valid, the handle would make the next close remove a cart that was not claimed.
    animCoroutine = {};
}

void CMenuTreasureHuntPoolHandler::RemoveFirstItem()
{
    if (allItems.empty())
        return;
    // Destroy comes before erase, which shifts the later carts forward and invalidates pointers to
    // them.
    allItems.front().Destroy();
    allItems.erase(allItems.begin());
}
}  // namespace Pexora
