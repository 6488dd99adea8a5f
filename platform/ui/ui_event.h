#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Platform
{
// Listeners of one interface event (a click, a changed value), called in the order they were
// added. Listeners may add or remove listeners while it is raised: added ones wait for the next
// time, removed ones are not called again.
template <typename... Args>
class CUiEvent
{
public:
    // Returns an id for RemoveListener.
    int AddListener(std::function<void(Args...)> listener)
    {
        const int id = m_nextId++;
        m_listeners.push_back(std::make_shared<SListener>(SListener{id, std::move(listener)}));
        return id;
    }
    void RemoveListener(int id)
    {
        for (auto& listener : m_listeners)
            if (listener->Id == id)
                listener->Removed = true;
        Compact();
    }
    void RemoveAllListeners()
    {
        for (auto& listener : m_listeners)
            listener->Removed = true;
        Compact();
    }
    size_t ListenerCount() const
    {
        size_t count = 0;
        for (const auto& listener : m_listeners)
            count += listener->Removed ? 0 : 1;
        return count;
    }

    void Invoke(Args... args)
    {
        ++m_invokeDepth;
        const size_t count = m_listeners.size();
        for (size_t i = 0; i < count; ++i)
        {
            // Held by a copy, so a listener added meanwhile cannot move the one being called.
            const std::shared_ptr<SListener> listener = m_listeners[i];
            if (!listener->Removed)
                listener->Call(args...);
        }
        --m_invokeDepth;
        Compact();
    }

private:
    struct SListener
    {
        int Id = 0;
        std::function<void(Args...)> Call;
        bool Removed = false;
    };

    void Compact()
    {
        if (m_invokeDepth == 0)
            std::erase_if(m_listeners, [](const auto& listener) { return listener->Removed; });
    }

    std::vector<std::shared_ptr<SListener>> m_listeners;
    int m_nextId = 1;
    int m_invokeDepth = 0;
};
}  // namespace Platform
