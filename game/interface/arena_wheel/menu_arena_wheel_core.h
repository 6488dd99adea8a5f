#pragma once

#include <array>
#include <functional>
#include <map>
#include <vector>

#include "game/interface/arena_wheel/menu_arena_wheel_component.h"

namespace Pexora
{
class CConfigArenaWheel;
class CMenuArenaWheelArrow;
class CMenuArenaWheelItem;

// The turning part of the reward wheel: six segments with coin multipliers and an arrow that turns
// clockwise until Claim stops it. Segment i is centred at i × 60 degrees, so the arrow starts in the
// middle of segment 0 and the boundaries lie at 30 + 60k degrees.
class CMenuArenaWheelCore : public CMenuArenaWheelComponent
{
public:
    static constexpr int WheelSize = 6;
    static constexpr float SegmentAngle = 360.0f / WheelSize;  // [Units: degrees]
    static constexpr float RotationSpeed = 360.0f;             // [Units: degrees per turn]
    static constexpr float kSlowestTurnsPerSecond = 0.5f;
    static constexpr int kLowestRandomMultiplier = 2;
    static constexpr int kRandomMultiplierBound = 6;  // exclusive

    // Designer data, bound from the layout: exactly WheelSize segments, in clockwise order.
    std::vector<CMenuArenaWheelItem*> items;
    CMenuArenaWheelArrow* arrow = nullptr;

    // The segment under an arrow turned this many degrees clockwise (any value, wrapped).
    static int SegmentAt(float eulerRotation);
    // Turns per second from the remote ArenaWheelSpeed (hundredths of a turn), never below the slowest.
    static float TurnsPerSecond(int remoteSpeed);
    // Degrees turned in one frame, at most one segment: the highlighted segment, the one paid, stays
    // the one under the arrow however long the frame or high the remote speed.
    static float FrameStep(float turnsPerSecond, float frameSeconds);

    void Init(CMenuArenaWheel& menu) override;
    void InitData(const SCurrency& reward, EBattleResult result) override;
    void Release() override;

    // Stops the arrow and answers the multiplier under it.
    int RequestReward();
    // Pulses the segment under the arrow and calls back when the pulse has ended.
    void PulseReward(std::function<void()> onComplete);
    // Turns the arrow as one frame of this length would.
    void Advance(float frameSeconds);

    bool IsActive() const { return isActive; }
    float EulerRotation() const { return eulerRotation; }
    int SegmentIndex() const { return segmentIndex; }
    float Speed() const { return remoteSpeedParameter; }
    CMenuArenaWheelItem& ActiveItem() const { return *items[static_cast<size_t>(segmentIndex)]; }

protected:
    void Tick() override;

private:
    void ActivateItem(int index);

    std::map<EBattleResult, std::vector<const CConfigArenaWheel*>> configs;
    bool isActive = false;
    float eulerRotation = 0.0f;  // [Units: degrees, 0 to 360]
    int segmentIndex = 0;
    float remoteSpeedParameter = 1.0f;  // [Units: turns per second]
};
}  // namespace Pexora
