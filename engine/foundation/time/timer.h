#pragma once

#include <cstdint>
#include <functional>
#include <string>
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
    // The same, with the key written over key, so a caller that keeps it allocates nothing once warm.
    void AddTimer(std::function<void()> action, double delay, bool useTimescale, std::string& key);
    // Unknown or empty keys are ignored.
    void StopTimer(const std::string& key);
    double GetRemainingTime(const std::string& key) const;
    void Clear();
    bool IsRunning() const { return Enabled(); }
    size_t QueuedCount() const { return m_count; }

protected:
    void OnCreate() override;
    void Tick() override;

private:
    struct SEntry
    {
        std::string key;
        uint64_t serial = 0;  // tells entries apart within a pass, without copying keys
        SQueuedAction queued;
    };

    double Now(bool useTimescale) const;
    // The index of the queued entry; m_count when there is none.
    size_t Find(const std::string& key) const;
    size_t FindSerial(uint64_t serial) const;
    // Takes the entry out of the queue, keeping the order of the others and the entry's room.
    void Remove(size_t index);

    // Entries below m_count are queued, in registration order, which is the order due actions run
    // in; those above are spare, kept with their keys' room for the next AddTimer.
    std::vector<SEntry> m_entries;
    size_t m_count = 0;
    uint64_t m_nextSerial = 0;
    CStructNonAllocArray<uint64_t> m_due{kInitialDueCapacity};
};
}  // namespace VelmoEngine
