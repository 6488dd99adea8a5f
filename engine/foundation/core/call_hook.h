#pragma once

#include <utility>

namespace VelmoEngine
{
// Hooks are optional calls into parts made later (a std::function left empty, or anything else that
// tests false when unset): an unset hook does nothing.
template <typename THook, typename... TArgs>
void CallHook(const THook& hook, TArgs&&... args)
{
    if (hook)
        hook(std::forward<TArgs>(args)...);
}

// The hook's answer, or the fallback when the hook is unset.
template <typename TResult, typename THook, typename... TArgs>
TResult CallHookOr(TResult fallback, const THook& hook, TArgs&&... args)
{
    if (!hook)
        return fallback;
    return hook(std::forward<TArgs>(args)...);
}
}  // namespace VelmoEngine
