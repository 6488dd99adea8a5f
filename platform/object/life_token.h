#pragma once

#include <memory>

namespace Platform
{
// Shared flag that an object or component clears when it is destroyed, so handles can tell.
struct SLifeToken
{
    bool Alive = true;
};

// A non-owning reference that reads as null once its target is destroyed.
template <typename T>
class CHandle
{
public:
    CHandle() = default;
    CHandle(std::nullptr_t) {}
    CHandle(T* target)
    {
        if (target != nullptr)
        {
            m_target = target;
            m_token = target->LifeToken();
        }
    }

    T* Get() const
    {
        const auto token = m_token.lock();
        return token && token->Alive ? m_target : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const CHandle& other) const { return Get() == other.Get(); }
    void Reset()
    {
        m_target = nullptr;
        m_token.reset();
    }

private:
    T* m_target = nullptr;
    std::weak_ptr<SLifeToken> m_token;
};
}  // namespace Platform
