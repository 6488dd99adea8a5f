#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/foundation/core/utils.h"
#include "engine/foundation/events/event.h"
#include "engine/presentation/menus/menu_action_base.h"
#include "engine/presentation/menus/menu_reference.h"
#include "engine/presentation/menus/popup_priority_comparer.h"
#include "engine/presentation/menus/queued_popup.h"
#include "platform/object/component.h"
#include "platform/object/life_token.h"

namespace VelmoEngine
{
class CMenuBase;
class CPopupBase;
class IMenuInstantiator;

// Owns every menu of the interface under an integer id and opens and closes them strictly one at
// a time through a first-in-first-out queue of pooled actions: a transition may take many frames,
// and every later request waits until the running one has ended, so callbacks arrive in request
// order. Callbacks, hooks and events may ask for more transitions from inside a step; those are
// queued behind the running one. Beside it runs a priority queue of popups, one shown at a time.
// Main thread only.
class CMenuManagerBase : public Platform::CComponent
{
public:
    using CompleteCallback = CMenuActionBase::CompleteCallback;
    using FailCallback = CMenuActionBase::FailCallback;

    static constexpr size_t kInitialListCapacity = 10;

    CMenuManagerBase();
    ~CMenuManagerBase() override;

    // Designer settings.
    std::vector<Platform::CHandle<CMenuBase>> inGameMenus;  // menus that stand in the scene
    std::vector<CMenuReference> menusPrefabs;
    std::vector<CMenuReference> popupPrefabs;
    Platform::CHandle<Platform::CObject> menuParent;  // the manager's own object when empty

    // Any menu's transitions, raised by the hooks below.
    CEvent<CMenuBase&> OnMenuOpenStartCallback;
    CEvent<CMenuBase&> OnMenuOpenEndCallback;
    CEvent<CMenuBase&> OnMenuCloseStartCallback;
    CEvent<CMenuBase&> OnMenuClosedCallback;
    CEvent<> OnLastMenuCloseEnd;
    CEvent<> OnFirstPopupsOpen;
    CEvent<> OnAllPopupsClosed;

    // Registers the menus and popups; called once during start-up.
    virtual void Init();

    // The registered menu as T, building and initialising a lazy one on first use; null for an
    // unknown id or a menu of another type.
    template <typename T>
    T* GetMenu(int pId)
    {
        return dynamic_cast<T*>(FindOrMakeMenu(pId));
    }
    // Builds a menu from its template and registers it without initialising it.
    CMenuBase* InstantiateMenu(const CMenuReference& reference);

    // Queues the opening of a menu. A menu that is open, opening or queued to open is closed first
    // and opened again, so its parts see a full close and a new open. pOnSuccess gets the menu
    // before its first hook; pOnFail runs when the menu refuses to open.
    virtual void OpenMenu(int pId, CompleteCallback pOnSuccess, FailCallback pOnFail, bool pCloseCurrent,
                          std::optional<int> pStrategy);
    // The same, passing the menu as T (null when it is not one). A derived manager that overrides
    // OpenMenu brings this one back with `using CMenuManagerBase::OpenMenu;`.
    template <typename T>
    void OpenMenu(int pId, std::function<void(T*)> pOnSuccess, FailCallback pOnFail = {},
                  bool pCloseCurrent = false, std::optional<int> pStrategy = std::nullopt)
    {
        CompleteCallback onSuccess;
        if (pOnSuccess)
            onSuccess = [callback = std::move(pOnSuccess)](CMenuBase* menu)
            { callback(dynamic_cast<T*>(menu)); };
        OpenMenu(pId, std::move(onSuccess), std::move(pOnFail), pCloseCurrent, pStrategy);
    }
    void CloseMenu(int pId, CompleteCallback pOnComplete = {}, FailCallback pOnFail = {});
    // Closes the menu being opened and every open menu from the top down, except pExceptMenu.
    virtual void CloseAllMenus(CMenuBase* pExceptMenu = nullptr);
    // The back key: closes the top menu unless something is moving, a popup is shown or the menu
    // refuses. True when a close was queued.
    bool TryEscapeCurrentMenu(CompleteCallback pOnComplete = {});

    // The menu being opened, else the top open menu, else -1.
    int GetCurrentMenuId() const;
    // Some menu is open or an action is being carried out.
    bool IsActive() const { return !m_openedMenus.empty() || m_currentProcessingMenu != nullptr; }
    bool IsPopupActive() const { return !m_queuedPopups.empty() || m_currentProcessingPopup.has_value(); }
    // Being opened now, or open.
    bool IsMenuActive(int pMenuId) const;
    bool IsMenuActiveOrInQueue(int pMenuId) const;

    // In the order their opening ended; the last is the top menu.
    const std::vector<CMenuBase*>& OpenedMenus() const { return m_openedMenus; }
    const std::vector<CMenuActionBase*>& QueuedActions() const { return m_queuedActions; }
    // Drops a queued action without calling its callbacks.
    void RemoveQueuedActionAt(size_t index);
    const CMenuActionBase* CurrentProcessingMenu() const { return m_currentProcessingMenu; }
    const std::vector<SQueuedPopup>& QueuedPopups() const { return m_queuedPopups; }
    const std::optional<SQueuedPopup>& CurrentProcessingPopup() const { return m_currentProcessingPopup; }

    // Popups.
    virtual void OpenPopup(int pPopupId, std::optional<int> pStrategy = std::nullopt);
    CPopupBase* GetPopupMenu(int pId) const;
    // Starts closing the popup being shown; false when none is.
    bool CloseCurrentPopup();

    // Empties the queue and forces every menu closed at once, without animation.
    void KillAllMenus();

    // Hooks called by the menus at the start and end of their transitions.
    virtual void OnMenuOpenStart(CMenuBase& menu);
    virtual void OnMenuClosed(CMenuBase& menu);
    virtual void OnMenuCloseStart(CMenuBase& menu);
    virtual void OnMenuOpenEnd(CMenuBase& menu);
    void OnPopupClose(CPopupBase& popup);

protected:
    void OnTeardown() override;
    virtual std::unique_ptr<IMenuInstantiator> GetInstantiator();

private:
    friend class CMenuActionBase;
    friend class CMenuCloseAction;

    using MenuMap =
        std::unordered_map<int, CMenuBase*, CUtils::IntDictionaryComparer, CUtils::IntDictionaryComparer>;
    using PopupMap =
        std::unordered_map<int, CPopupBase*, CUtils::IntDictionaryComparer, CUtils::IntDictionaryComparer>;

    void InitMenus();
    void InitPopups();
    CMenuBase* FindOrMakeMenu(int pId);
    CMenuBase* FindRegisteredMenu(int pId) const;
    Platform::CObject& ParentFor(const CMenuReference& reference);
    void AppendAction(CMenuActionBase* action) { m_queuedActions.push_back(action); }
    void ProcessQueuedActions();
    void ProcessPopupQueue();
    // The current action is for this menu (a popup's transitions run without one).
    bool IsCurrentActionFor(const CMenuBase& menu) const;
    void ReleaseCurrentAction();
    bool IsOpened(int pMenuId) const;
    bool IsCurrentOpenAction(int pMenuId) const;

    std::vector<CMenuBase*> m_openedMenus;
    std::vector<CMenuActionBase*> m_queuedActions;
    CMenuActionBase* m_currentProcessingMenu = nullptr;
    std::vector<SQueuedPopup> m_queuedPopups;
    std::optional<SQueuedPopup> m_currentProcessingPopup;
    MenuMap m_menusDb;
    PopupMap m_popupsDb;
    CPopupPriorityComparer m_popupComparer;
    std::unique_ptr<IMenuInstantiator> m_menuInstantiator;
};
}  // namespace VelmoEngine
