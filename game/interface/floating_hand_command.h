#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "game/model/config/enum_table.h"

namespace Platform
{
class CRectTransform;
}

namespace Pexora
{
#define PEXORA_EFLOATINGHANDTYPE(X) X(None, 0) X(Point, 1)
PEXORA_ENUM(EFloatingHandType, int32_t, PEXORA_EFLOATINGHANDTYPE)

enum class EFloatingHandSpace : int32_t
{
    None = 0,
    Screen = 1,
    World = 2,
};

// Where a pointing hand points: at an element it follows, or, without one, a swipe between two
// world positions.
struct SFloatingHandCommand
{
    EFloatingHandSpace Space = EFloatingHandSpace::None;
    int SortingOrder = 0;  // 0: the canvas's own order
    Platform::CRectTransform* TargetTransform = nullptr;
    glm::vec3 OriginPosition{0.0f};
    glm::vec3 TargetPosition{0.0f};

    SFloatingHandCommand(EFloatingHandSpace space, Platform::CRectTransform* target)
        : Space(space), TargetTransform(target)
    {
    }
    SFloatingHandCommand(EFloatingHandSpace space, const glm::vec3& origin, const glm::vec3& target)
        : Space(space), OriginPosition(origin), TargetPosition(target)
    {
    }
    SFloatingHandCommand& SetSortingOrder(int order)
    {
        SortingOrder = order;
        return *this;
    }
};
}  // namespace Pexora
