#pragma once

#include "platform/physics/ray.h"

namespace Platform
{
class CObject;
}

namespace Pexora
{
// The scene ray cast behind taps on interactable objects; the physics world answers it.
class IInteractableRaycaster
{
public:
    virtual ~IInteractableRaycaster() = default;
    // The object of the nearest collider the ray hits within maxDistance on the layers of layerMask, or null.
    virtual Platform::CObject* Raycast(const Platform::SRay& ray, float maxDistance, int layerMask) const = 0;
};
}  // namespace Pexora
