#pragma once

#include <functional>

namespace VelmoEngine
{
// A row that a CSimplePool hands out and takes back.
class ISimplePoolable
{
public:
    virtual ~ISimplePoolable() = default;
    virtual void Enable() = 0;
    // Hides the row, at once or after a closing animation; calls onComplete once it is out of
    // sight. Until then the pool does not hand the row out again.
    virtual void Disable(std::function<void()> onComplete) = 0;
};

// A row that wants one set-up call when the pool makes it.
class ISimplePoolInitable
{
public:
    virtual ~ISimplePoolInitable() = default;
    virtual void PoolInit() = 0;
};
}  // namespace VelmoEngine
