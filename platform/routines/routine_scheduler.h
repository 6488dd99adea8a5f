#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/routines/routine.h"

namespace Platform
{
class CComponent;
class CFrameClock;

// Keeps every running routine with its owner and steps them, in the order they were started, when
// the world reaches its routine phase (the frame order is written down in world.h).
// A routine started during the walk runs its first step at once and its next one on the next walk;
// a routine stopped while it runs keeps its frame until that step returns.
class CRoutineScheduler
{
public:
    explicit CRoutineScheduler(const CFrameClock& clock) : m_clock(clock) {}
    CRoutineScheduler(const CRoutineScheduler&) = delete;
    CRoutineScheduler& operator=(const CRoutineScheduler&) = delete;

    // Runs the first step at once; an empty handle when the routine is empty or the owner is not
    // active and enabled.
    CRoutineHandle Start(CComponent& owner, CRoutine routine);
    void Stop(CRoutineHandle handle);
    void StopAll(const CComponent& owner);
    bool IsRunning(CRoutineHandle handle) const;
    // One step of every routine whose wait is over.
    void StepAll();

private:
    struct SRoutineEntry
    {
        uint64_t Id = 0;
        CComponent* Owner = nullptr;
        CRoutine::Handle Root;
        bool Stopped = false;
    };

    bool StepOne(size_t index);
    void Release(SRoutineEntry& entry);
    void Compact();

    const CFrameClock& m_clock;
    std::vector<SRoutineEntry> m_routines;
    std::vector<uint64_t> m_running;  // ids of the routines on the stack, innermost last
    int m_walkDepth = 0;
    uint64_t m_nextId = 1;
};
}  // namespace Platform
