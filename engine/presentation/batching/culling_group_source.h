#pragma once

#include <functional>
#include <span>

#include <glm/vec3.hpp>

namespace Platform
{
class CCamera;
}  // namespace Platform

namespace VelmoEngine
{
struct SBoundingSphere
{
    glm::vec3 position{0.0f};
    float radius = 0.0f;  // [Units: wu]
};

// A slot of a culling group came into or went out of the camera's view.
struct SCullingGroupEvent
{
    int index = 0;
    bool isVisible = false;
    bool wasVisible = false;
};

// The renderer's culling group: tells which of the first count spheres of an array the camera
// sees, and reports each change.
class ICullingGroup
{
public:
    using StateChanged = std::function<void(const SCullingGroupEvent&)>;

    virtual ~ICullingGroup() = default;
    // The array stays the caller's; the group reads it at each culling.
    virtual void SetBoundingSpheres(std::span<const SBoundingSphere> spheres) = 0;
    virtual void SetBoundingSphereCount(int count) = 0;
    virtual void SetTargetCamera(const Platform::CCamera* camera) = 0;
    virtual void SetStateChangedCallback(StateChanged callback) = 0;
    virtual bool IsVisible(int index) const = 0;
    // Stops culling for good.
    virtual void Dispose() = 0;
};
}  // namespace VelmoEngine
