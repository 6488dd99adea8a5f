#pragma once

#include <memory>

namespace Platform
{
// Shared flag that an object or component clears when it is destroyed, so handles can tell.
struct SLifeToken
{
    bool Alive = true;
};

// A non-owning reference that reads as null once its target is destroyed. Main thread only, as the
// objects are.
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
            m_tokenSeen = target->LifeToken().get();
        }
    }

    // Handles are read many times a frame: while the token has not expired the flag is read through
    // the plain pointer, with no reference taken and dropped.
    T* Get() const { return !m_token.expired() && m_tokenSeen->Alive ? m_target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const CHandle& other) const { return Get() == other.Get(); }
    void Reset()
    {
        m_target = nullptr;
        m_token.reset();
        m_tokenSeen = nullptr;
    }

private:
    T* m_target = nullptr;
    std::weak_ptr<SLifeToken> m_token;
    const SLifeToken* m_tokenSeen = nullptr;  // what m_token points at; valid while it has not expired
};
}  // namespace Platform
