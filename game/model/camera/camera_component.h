#pragma once

#include "platform/object/component.h"

namespace Pexora
{
class CCameraController;

// A part of the camera rig that the camera controller runs after all per-frame updates.
class ICameraComponent
{
public:
    virtual ~ICameraComponent() = default;
    virtual void Init(CCameraController& controller) = 0;
    virtual void UpdateComponent() = 0;
};

class CCameraComponent : public Platform::CComponent, public ICameraComponent
{
public:
    void Init(CCameraController& cameraController) override { controller = &cameraController; }
    void UpdateComponent() override {}

protected:
    CCameraController* controller = nullptr;
};
}  // namespace Pexora
