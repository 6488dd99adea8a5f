#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace VelmoEngine
{
// A listener callback that can be compared: two actions are equal when they call the same member
// function on the same object, the same free function, or were made with the same key.
// Copying never allocates, so an event can snapshot its listeners for free.
//
//   onChanged.AddListener({this, &CUnitBar::OnUnitChanged});
//   onChanged.AddListener(CAction<int>::Keyed(this, [this](int v) { ... }));
//   onChanged.RemoveListener(CAction<int>::Key(this));
//
// A default-made action is "none": it can be registered and is skipped when raised.
template <typename... Args>
class CAction
{
public:
    CAction() = default;

    CAction(void (*function)(Args...)) : m_kind(EKind::Function), m_call(&CallFunction)
    {
        if (function == nullptr)
            *this = CAction();
        else
            Store(function);
    }

    // A member function of the object (or of one of its bases); parameters may be taken by
    // value or by const reference.
    template <typename O, typename C, typename... P>
    requires std::is_base_of_v<C, O> &&(sizeof...(P) == sizeof...(Args))
        CAction(O* target, void (C::*method)(P...))
        : m_kind(EKind::Method), m_target(static_cast<C*>(target)), m_call(&CallMethod<C, decltype(method)>)
    {
        Store(method);
    }

    template <typename O, typename C, typename... P>
    requires std::is_base_of_v<C, O> &&(sizeof...(P) == sizeof...(Args))
        CAction(const O* target, void (C::*method)(P...) const)
        : m_kind(EKind::Method),
          m_target(static_cast<const C*>(target)),
          m_call(&CallMethod<const C, decltype(method)>)
    {
        Store(method);
    }

    // A lambda or other callable, equal to every action made with the same key (one per key).
    template <typename F>
    static CAction Keyed(const void* key, F&& callable)
    {
        using Stored = std::decay_t<F>;
        CAction action = Key(key);
        action.m_callable = std::make_shared<Stored>(std::forward<F>(callable));
        action.m_call = &CallKeyed<Stored>;
        return action;
    }

    // Stands for the keyed action of that key, to remove it; calls nothing.
    static CAction Key(const void* key)
    {
        CAction action;
        action.m_kind = EKind::Keyed;
        action.m_target = key;
        return action;
    }

    explicit operator bool() const { return m_call != nullptr; }

    void operator()(Args... args) const
    {
        if (m_call != nullptr)
            m_call(*this, std::forward<Args>(args)...);
    }

    bool operator==(const CAction& other) const
    {
        if (m_kind != other.m_kind || m_target != other.m_target)
            return false;
        if (m_kind == EKind::Keyed)
            return true;
        return m_call == other.m_call && m_bytes == other.m_bytes;
    }

    size_t Hash() const
    {
        size_t hash = std::hash<const void*>()(m_target) ^ static_cast<size_t>(m_kind);
        if (m_kind != EKind::Keyed)
            for (unsigned char byte : m_bytes)
                hash = hash * 31u + byte;
        return hash;
    }

    struct SHash
    {
        size_t operator()(const CAction& action) const { return action.Hash(); }
    };

private:
    enum class EKind : unsigned char
    {
        None = 0,
        Function = 1,
        Method = 2,
        Keyed = 3,
    };
    using Call = void (*)(const CAction&, Args&&...);
    // Member-function pointers are two words on the ABIs we build for.
    using Bytes = std::array<unsigned char, 2 * sizeof(void*)>;

    template <typename P>
    void Store(P pointer)
    {
        static_assert(sizeof(P) <= sizeof(Bytes) && std::is_trivially_copyable_v<P>);
        std::memcpy(m_bytes.data(), &pointer, sizeof(P));
    }

    template <typename P>
    P Load() const
    {
        P pointer;
        std::memcpy(&pointer, m_bytes.data(), sizeof(P));
        return pointer;
    }

    static void CallFunction(const CAction& self, Args&&... args)
    {
        self.Load<void (*)(Args...)>()(std::forward<Args>(args)...);
    }

    template <typename C, typename M>
    static void CallMethod(const CAction& self, Args&&... args)
    {
        C* target = static_cast<C*>(const_cast<void*>(self.m_target));
        (target->*self.Load<M>())(std::forward<Args>(args)...);
    }

    template <typename F>
    static void CallKeyed(const CAction& self, Args&&... args)
    {
        (*static_cast<F*>(self.m_callable.get()))(std::forward<Args>(args)...);
    }

    EKind m_kind = EKind::None;
    const void* m_target = nullptr;
    Call m_call = nullptr;
    Bytes m_bytes{};
    std::shared_ptr<void> m_callable;
};
}  // namespace VelmoEngine
