#pragma once

namespace VelmoEngine
{
// A component below a pooled object (CPoolIdBase) that hears about its pool life.
class IPoolable
{
public:
    virtual ~IPoolable() = default;
    virtual void OnPoolInit() = 0;
    virtual void OnReturnToPool() = 0;
    virtual void OnGetFromPool() = 0;
};
}  // namespace VelmoEngine
