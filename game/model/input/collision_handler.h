#pragma once

namespace Pexora
{
// Implemented by components on scene objects the player can tap (a unit, a balloon, an egg).
class ICollisionHandler
{
public:
    virtual ~ICollisionHandler() = default;
    virtual void OnPointerClick() = 0;
    virtual void OnPointerHold() = 0;
};
}  // namespace Pexora
