#pragma once

namespace Pexora
{
// A pooled scene object: hidden and reset when it goes (back) into its pool, shown when taken out.
class IQueueComponent
{
public:
    virtual ~IQueueComponent() = default;
    virtual void OnEnqueue() = 0;
    virtual void OnDequeue() = 0;
};
}  // namespace Pexora
