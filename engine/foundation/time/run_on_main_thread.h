#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "platform/object/component.h"

namespace VelmoEngine
{
// Lets other threads hand actions to the main thread; they run in the next Tick.
class CRunOnMainThread : public Platform::CComponent
{
public:
    // Callable from any thread.
    void AddAction(std::function<void()> action);

protected:
    void Tick() override;

private:
    std::mutex m_lock;
    std::vector<std::function<void()>> m_actionsToExecute;
    std::vector<std::function<void()>> m_running;  // reused between passes
};
}  // namespace VelmoEngine
