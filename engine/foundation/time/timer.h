#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/foundation/pools/non_alloc_array.h"
#include "platform/object/component.h"

namespace VelmoEngine
{
// Runs queued actions once their time on the scaled or the unscaled clock has come. It is
// enabled exactly while something is queued, so it costs nothing when idle.
class CTimer : public Platform::CComponent
{
public:
    struct SQueuedAction
    {
        std::function<void()> action;
        double executionTime = 0.0;  // [Units: s] on the chosen clock
        bool useTimescale = true;
    };

    static constexpr size_t kInitialDueCapacity = 10;

    // Queues the action to run delay seconds from now; answers its key.
    std::string AddTimer(std::function<void()> action, double delay, bool useTimescale);
    // Unknown or empty keys are ignored.
    void StopTimer(const std::string& key);
    double GetRemainingTime(const std::string& key) const;
    void Clear();
    bool IsRunning() const { return Enabled(); }
    size_t QueuedCount() const { return m_actions.size(); }

protected:
    void OnCreate() override;
    void Tick() override;

private:
    double Now(bool useTimescale) const;
    std::vector<std::pair<std::string, SQueuedAction>>::iterator Find(const std::string& key);

    // Registration order is the order due actions run in.
    std::vector<std::pair<std::string, SQueuedAction>> m_actions;
    CStructNonAllocArray<std::string> m_actionsToExecute{kInitialDueCapacity};
};
}  // namespace VelmoEngine
