#pragma once

#include <functional>
#include <string>

namespace VelmoEngine
{
class CMenuBase;
class CMenuManagerBase;

// One queued request of the menu manager to open or close a menu. Actions are pooled per type
// (CMenuActionFactory) and go back to their pool once carried out or dropped.
class CMenuActionBase
{
public:
    using CompleteCallback = std::function<void(CMenuBase*)>;
    using FailCallback = std::function<void()>;

    virtual ~CMenuActionBase() = default;

    virtual std::string ToString() const;
    // Clears both callbacks.
    virtual void Reset();
    virtual bool IsValid() const = 0;
    virtual void Execute() = 0;
    // Back to its pool.
    virtual void Return() = 0;

    int MenuId = 0;

protected:
    void BaseInit(CMenuManagerBase* manager, int menuId, CompleteCallback complete, FailCallback fail);
    // The menu accepted: the completion callback runs before the menu's first hook.
    void RunComplete(CMenuBase& menu);
    // The menu refused: the failure callback runs and the manager goes on with the next action.
    void RefuseAndRelease();

    CMenuManagerBase* menuManager = nullptr;
    CompleteCallback onComplete;
    FailCallback onFail;
};
}  // namespace VelmoEngine
