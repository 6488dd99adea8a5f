#pragma once

#include <memory>
#include <vector>

namespace VelmoEngine
{
// The pool of one action type. It owns every action it ever made and is never trimmed, so opening
// and closing menus makes no action objects once warm.
template <typename T>
class CMenuActionFactory
{
public:
    static T* Get()
    {
        std::vector<T*>& idle = UnusedActions();
        if (idle.empty())
        {
            AllActions().push_back(std::make_unique<T>());
            return AllActions().back().get();
        }
        T* action = idle.back();
        idle.pop_back();
        return action;
    }

    static void Return(T* action)
    {
        action->Reset();
        UnusedActions().push_back(action);
    }

    static size_t UnusedCount() { return UnusedActions().size(); }

private:
    static std::vector<T*>& UnusedActions()
    {
        static std::vector<T*> unusedActions;
        return unusedActions;
    }
    static std::vector<std::unique_ptr<T>>& AllActions()
    {
        static std::vector<std::unique_ptr<T>> all;
        return all;
    }
};
}  // namespace VelmoEngine
