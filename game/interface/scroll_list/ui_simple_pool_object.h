#pragma once

#include <glm/glm.hpp>

namespace Grindvale
{
// A row object that a CUiSimplePool makes, hands out and takes back.
class IUiSimplePoolObject
{
public:
    virtual ~IUiSimplePoolObject() = default;
    // Once, when the pool makes it.
    virtual void Init() = 0;
    virtual void OnCollect() = 0;
    virtual void OnRecycle() = 0;
    // In the scroll content's local units.
    virtual void SetLocalPosition(const glm::vec3& position) = 0;
};
}  // namespace Grindvale
