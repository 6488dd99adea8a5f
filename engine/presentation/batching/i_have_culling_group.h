#pragma once

#include <glm/vec3.hpp>

namespace VelmoEngine
{
// An owner of a culling sphere: told when the camera starts or stops seeing it. An owner
// unregisters before it goes.
class IIHaveCullingGroup
{
public:
    virtual ~IIHaveCullingGroup() = default;
    virtual glm::vec3 Position() const = 0;
    virtual float Radius() const = 0;
    // Whether the sphere follows Position every frame.
    virtual bool UpdatePosition() const = 0;
    virtual void OnStateChange(bool pState) = 0;
};
}  // namespace VelmoEngine
