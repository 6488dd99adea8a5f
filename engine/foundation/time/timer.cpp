#include "engine/foundation/time/timer.h"

#include <algorithm>
#include <exception>

#include "platform/core/format.h"
#include "platform/core/guid.h"
#include "platform/core/log.h"
#include "platform/object/world.h"

namespace VelmoEngine
{
void CTimer::OnCreate()
{
    SetEnabled(m_count > 0);
}

double CTimer::Now(bool useTimescale) const
{
    const Platform::CFrameClock& clock = Platform::CWorld::Current().Clock();
    return useTimescale ? clock.Time() : clock.UnscaledTime();
}

size_t CTimer::Find(const std::string& key) const
{
    for (size_t i = 0; i < m_count; ++i)
        if (m_entries[i].key == key)
            return i;
    return m_count;
}

size_t CTimer::FindSerial(uint64_t serial) const
{
    for (size_t i = 0; i < m_count; ++i)
        if (m_entries[i].serial == serial)
            return i;
    return m_count;
}

void CTimer::Remove(size_t index)
{
    const auto begin = m_entries.begin();
    std::rotate(begin + static_cast<std::ptrdiff_t>(index), begin + static_cast<std::ptrdiff_t>(index) + 1,
                begin + static_cast<std::ptrdiff_t>(m_count));
    --m_count;
    m_entries[m_count].queued.action = nullptr;
}

std::string CTimer::AddTimer(std::function<void()> action, double delay, bool useTimescale)
{
    std::string key;
    AddTimer(std::move(action), delay, useTimescale, key);
    return key;
}

void CTimer::AddTimer(std::function<void()> action, double delay, bool useTimescale, std::string& key)
{
    if (m_count == m_entries.size())
        m_entries.emplace_back();
    SEntry& entry = m_entries[m_count++];
    Platform::NewGuid(entry.key);
    entry.serial = m_nextSerial++;
    entry.queued = SQueuedAction{std::move(action), Now(useTimescale) + delay, useTimescale};
    key = entry.key;
    SetEnabled(true);
}

void CTimer::StopTimer(const std::string& key)
{
    if (key.empty())
        return;
    const size_t index = Find(key);
    if (index < m_count)
        Remove(index);
    SetEnabled(m_count > 0);
}

double CTimer::GetRemainingTime(const std::string& key) const
{
    const size_t index = Find(key);
    if (index == m_count)
        return 0.0;
    const SQueuedAction& queued = m_entries[index].queued;
    return std::max(queued.executionTime - Now(queued.useTimescale), 0.0);
}

void CTimer::Clear()
{
    while (m_count > 0)
        m_entries[--m_count].queued.action = nullptr;
    SetEnabled(false);
}

void CTimer::Tick()
{
    const Platform::CFrameClock& clock = Platform::CWorld::Current().Clock();
    const double scaledNow = clock.Time();
    const double unscaledNow = clock.UnscaledTime();

    m_due.Clear();
    for (size_t i = 0; i < m_count; ++i)
    {
        const SQueuedAction& queued = m_entries[i].queued;
        if ((queued.useTimescale ? scaledNow : unscaledNow) >= queued.executionTime)
            m_due.Add(m_entries[i].serial, true);
    }

    for (const uint64_t serial : m_due)
    {
        const size_t index = FindSerial(serial);
        if (index == m_count)
            continue;  // an earlier action of this pass stopped it
        std::function<void()> action = std::move(m_entries[index].queued.action);
        Remove(index);
        if (!action)
            continue;
        // A throwing action is dropped, not retried every frame.
        try
        {
            action();
        }
        catch (const std::exception& e)
        {
            Platform::CLog::Error(Platform::Format("Timer action threw: {0}", e.what()));
        }
        catch (...)
        {
            Platform::CLog::Error("Timer action threw");
        }
    }
    SetEnabled(m_count > 0);
}
}  // namespace VelmoEngine
