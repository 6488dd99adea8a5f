/*
 * Runs the wheel: it turns the arrow each frame, works out the segment beneath it and announces
 * every change of segment through the menu. Init loads the speed and the multiplier records,
 * InitData fills the segments and starts the turning, RequestReward stops it and Release returns
 * to segment 0. The field segmentIndex ties these together, since the highlight, the payout and
 * the pulse all follow it.
 */
#include "game/interface/arena_wheel/menu_arena_wheel_core.h"

#include <algorithm>
#include <cmath>

#include "game/interface/arena_wheel/menu_arena_wheel.h"
#include "game/interface/arena_wheel/menu_arena_wheel_arrow.h"
#include "game/interface/arena_wheel/menu_arena_wheel_item.h"
#include "game/interface/menu_manager.h"
#include "game/model/config/resources.h"
#include "platform/core/random.h"
#include "platform/object/object.h"
#include "platform/object/transform.h"
#include "platform/object/world.h"

namespace Pexora
{
namespace
{
constexpr float kFullTurn = 360.0f;        // [Units: degrees]
constexpr float kRemoteSpeedUnit = 0.01f;  // the remote value counts hundredths of a turn per second
}  // namespace

int CMenuArenaWheelCore::SegmentAt(float eulerRotation)
{
    // Half a segment is added so that a segment's range starts at its leading edge: 350 becomes
    // 380, wraps to 20 and gives segment 0, while 30 becomes 60 and gives segment 1.
    float shifted = std::fmod(eulerRotation + SegmentAngle * 0.5f, kFullTurn);
    // fmod keeps the sign of its input: -40 shifts to -10, wraps to 350 and gives segment 5.
    if (shifted < 0.0f)
        shifted += kFullTurn;
    // Adding a full turn to a tiny negative value can round to exactly 360, which would give index
    // 6; the cap keeps it at 5.
    return std::min(static_cast<int>(shifted / SegmentAngle), WheelSize - 1);
}

float CMenuArenaWheelCore::TurnsPerSecond(int remoteSpeed)
{
    // A remote value of 150 gives 1.5 turns per second; 0, negative values and anything below 50
    // give 0.5.
    return std::max(kSlowestTurnsPerSecond, static_cast<float>(remoteSpeed) * kRemoteSpeedUnit);
}

float CMenuArenaWheelCore::FrameStep(float turnsPerSecond, float frameSeconds)
{
    // At 1.5 turns per second a frame of 0.02 s turns 10.8 degrees; a stall of 0.5 s would turn
    // 270 and is cut to 60.
    return std::clamp(turnsPerSecond * RotationSpeed * frameSeconds, 0.0f, SegmentAngle);
}

void CMenuArenaWheelCore::Init(CMenuArenaWheel& owner)
{
    CMenuArenaWheelComponent::Init(owner);
    const SMenuManagerContext* services = owner.Services();
    remoteSpeedParameter = TurnsPerSecond(services != nullptr ? services->ArenaWheelSpeed : 0);
    // Cleared first, so a repeated Init doesn't list a record twice and skew the draw.
    configs.clear();
    if (services != nullptr && services->Resources != nullptr)
        for (const CConfigArenaWheel* config : services->Resources->ArenaWheels().GetAllConfigs())
            configs[config->BattleResult()].push_back(config);
    Platform::CRandom& random = Platform::CRandom::Shared();
    for (size_t i = 0; i < items.size(); ++i)
    {
        CMenuArenaWheelItem& item = *items[i];
        item.Init();
        item.Object().Transform().SetLocalRotation(ClockwiseRotation(static_cast<float>(i) * SegmentAngle));
        // These multipliers, 2 to 5, stand until an opening finds a record for its battle result.
        item.SetMultiplier(random.Range(kLowestRandomMultiplier, kRandomMultiplierBound));
    }
    Release();
}

void CMenuArenaWheelCore::InitData(const SCurrency&, EBattleResult result)
{
    isActive = true;
    // Matches segmentIndex only because Release has set it to 0, so a Release must come between
    // two openings.
    items[0]->SetActive(true);
    const auto found = configs.find(result);
    if (found == configs.end() || found->second.empty())
        return;
    const std::vector<const CConfigArenaWheel*>& records = found->second;
    const CConfigArenaWheel& config =
        *records[static_cast<size_t>(Platform::CRandom::Shared().Range(0, static_cast<int>(records.size())))];
    size_t highest = 0;
    for (size_t i = 0; i < items.size(); ++i)
    {
        // Each record must hold a multiplier for every segment, as the index isn't checked here.
        items[i]->SetMultiplier(config.Multipliers()[i]);
        // The strict comparison leaves the badge on the first of equals: 2, 5, 3, 5, 2, 4 marks
        // index 1.
        if (items[i]->Multiplier() > items[highest]->Multiplier())
            highest = i;
    }
    items[highest]->SetHighest(true);
}

void CMenuArenaWheelCore::Release()
{
    isActive = false;
    segmentIndex = 0;
    eulerRotation = 0.0f;
    for (CMenuArenaWheelItem* item : items)
        item->Release();
}

int CMenuArenaWheelCore::RequestReward()
{
    // Stops Tick but leaves segmentIndex alone, so a following PulseReward plays on the segment
    // that was paid. Release would move it to 0.
    isActive = false;
    return ActiveItem().Multiplier();
}

void CMenuArenaWheelCore::PulseReward(std::function<void()> onComplete)
{
    ActiveItem().Pulse(std::move(onComplete));
}

void CMenuArenaWheelCore::Tick()
{
    if (isActive)
        Advance(static_cast<float>(World().Clock().DeltaTime()));
}

void CMenuArenaWheelCore::Advance(float frameSeconds)
{
    eulerRotation += FrameStep(remoteSpeedParameter, frameSeconds);
    // One subtraction is enough, because a step is at most 60 degrees and the angle was below 360
    // before it.
    if (eulerRotation >= kFullTurn)
        eulerRotation -= kFullTurn;
    if (const int segment = SegmentAt(eulerRotation); segment != segmentIndex)
        ActivateItem(segment);
    if (arrow != nullptr)
        arrow->SetRotation(eulerRotation);
}

void CMenuArenaWheelCore::ActivateItem(int index)
{
    items[static_cast<size_t>(segmentIndex)]->SetActive(false);
    // Moved before the event goes out, so listeners that ask the wheel for its active item get the
    // new one.
    segmentIndex = index;
    CMenuArenaWheelItem& item = ActiveItem();
    item.SetActive(true);
    menu->OnActiveItemChanged.Invoke(item);
}
}  // namespace Pexora
