#pragma once

#include <functional>

#include "engine/foundation/pools/simple_poolable.h"
#include "platform/object/component.h"

namespace Platform
{
class CRectTransform;
}

namespace Pexora
{
// A pooled piece of the treasure hunt's scenery, laid out once along the track.
class CMenuTreasureHuntDecoration : public Platform::CComponent,
                                    public VelmoEngine::ISimplePoolable,
                                    public VelmoEngine::ISimplePoolInitable
{
public:
    void PoolInit() override;
    void Enable() override;
    void Disable(std::function<void()> onComplete) override;

    Platform::CRectTransform& RectTransform() const { return *rectTransform; }

private:
    Platform::CRectTransform* rectTransform = nullptr;
};

// A piece of rail; pieces stand one under the other.
class CMenuTreasureHuntRail final : public CMenuTreasureHuntDecoration
{
public:
    void SetAnchoredPositionY(float y);
};

// A stone beside the track.
class CMenuTreasureHuntStone final : public CMenuTreasureHuntDecoration
{
};
}  // namespace Pexora
