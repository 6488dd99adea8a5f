/*
 * Registers menus and popups by id and runs their openings and closings one at a time, in two
 * independent queues. Menu requests become actions in m_queuedActions; ProcessQueuedActions moves
 * the front one into m_currentProcessingMenu, and the menu's end hooks, OnMenuOpenEnd and
 * OnMenuClosed, free that slot and run the queue on. Popups wait in m_queuedPopups and hold their
 * slot from opening until OnPopupClose. A menu enters m_openedMenus when its opening ends and
 * leaves it when its closing ends, so the list's back is the latest one opened. Init must run
 * before popups can be found.
 */
#include "engine/presentation/menus/menu_manager_base.h"

#include <algorithm>

#include "engine/presentation/menus/menu_base.h"
#include "engine/presentation/menus/menu_close_action.h"
#include "engine/presentation/menus/menu_instantiator.h"
#include "engine/presentation/menus/menu_open_action.h"
#include "engine/presentation/menus/popup_base.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/object/world.h"

namespace VelmoEngine
{
namespace
{
constexpr const char* kDuplicateIdMessage = "Menu s id {0} je již v databázi";
}

CMenuManagerBase::CMenuManagerBase()
{
    m_openedMenus.reserve(kInitialListCapacity);
    m_queuedActions.reserve(kInitialListCapacity);
}

CMenuManagerBase::~CMenuManagerBase() = default;

void CMenuManagerBase::Init()
{
    if (!menuParent)
        menuParent = &Object();
    InitMenus();
    InitPopups();
}

void CMenuManagerBase::InitMenus()
{
    // Menus are initialised after the loops below have registered them all, so one menu's Init can
    // look up another whatever their order in the settings.
    std::vector<CMenuBase*> registered;
    for (size_t i = 0; i < inGameMenus.size(); ++i)
    {
        CMenuBase* menu = inGameMenus[i].Get();
        if (menu == nullptr)
        {
            Platform::CLog::Error(
                Platform::Format("Polozka {0} v ingame menus menumanageru není vyplněná !", i), &Object());
            continue;
        }
        // The first menu with an id keeps it; a later one is reported and gets no Init here.
        if (!m_menusDb.emplace(menu->GetMenuId(), menu).second)
        {
            Platform::CLog::Error(Platform::Format(kDuplicateIdMessage, menu->GetMenuId()), &menu->Object());
            continue;
        }
        registered.push_back(menu);
    }
    m_menuInstantiator = GetInstantiator();
    for (const CMenuReference& reference : menusPrefabs)
        if (!reference.LazyInitialization)
            if (CMenuBase* menu = InstantiateMenu(reference))
                registered.push_back(menu);
    for (CMenuBase* menu : registered)
        menu->Init(this);
}

void CMenuManagerBase::InitPopups()
{
    for (size_t i = 0; i < popupPrefabs.size(); ++i)
    {
        const CMenuReference& reference = popupPrefabs[i];
        if (reference.Menu.empty())
        {
            Platform::CLog::Error(Platform::Format("Polozka {0} v prefabs menumanageru není vyplněná !", i),
                                  &Object());
            continue;
        }
        if (m_popupsDb.contains(reference.MenuId))
        {
            Platform::CLog::Error(Platform::Format(kDuplicateIdMessage, reference.MenuId), &Object());
            return;
        }
        // Popups are plain copies of their templates, not made through the menu instantiator.
        Platform::CObject* clone = World().Instantiate(reference.Menu, &ParentFor(reference));
        if (clone == nullptr)
        {
            Platform::CLog::Error(Platform::Format("Menu template {0} is not registered", reference.Menu),
                                  &Object());
            continue;
        }
        // A template without a popup component is destroyed again, so no stray copy stays below
        // the parent.
        CPopupBase* popup = clone->GetComponent<CPopupBase>();
        if (popup == nullptr)
        {
            Platform::CLog::Error(Platform::Format("Menu s id {0} není popup!", reference.MenuId), clone);
            World().Destroy(clone);
            continue;
        }
        m_popupsDb.emplace(reference.MenuId, popup);
        // Unlike the menus, a popup is initialised as soon as it is registered, so its Init can
        // find just the popups listed before it.
        popup->Init(this);
    }
}

std::unique_ptr<IMenuInstantiator> CMenuManagerBase::GetInstantiator()
{
    return std::make_unique<CBaseMenuInstantiator>();
}

// Picks the reference's own parent first, then menuParent, then the manager's object, so there is
// a parent even when both handles are empty.
Platform::CObject& CMenuManagerBase::ParentFor(const CMenuReference& reference)
{
    if (Platform::CObject* parent = reference.OverrideParent.Get())
        return *parent;
    if (Platform::CObject* parent = menuParent.Get())
        return *parent;
    return Object();
}

// Makes and registers a menu but leaves Init to the caller: InitMenus delays it until all are
// registered, FindOrMakeMenu does it at once. Null means a taken id or a failed template; a
// failure is not stored, so a later request tries again.
CMenuBase* CMenuManagerBase::InstantiateMenu(const CMenuReference& reference)
{
    if (m_menusDb.contains(reference.MenuId))
    {
        Platform::CLog::Error(Platform::Format(kDuplicateIdMessage, reference.MenuId), &Object());
        return nullptr;
    }
    if (m_menuInstantiator == nullptr)
        m_menuInstantiator = GetInstantiator();
    CMenuBase* menu = m_menuInstantiator->Instantiate(reference.Menu, ParentFor(reference));
    if (menu != nullptr)
        m_menusDb.emplace(reference.MenuId, menu);
    return menu;
}

CMenuBase* CMenuManagerBase::FindRegisteredMenu(int pId) const
{
    const auto found = m_menusDb.find(pId);
    return found != m_menusDb.end() ? found->second : nullptr;
}

CMenuBase* CMenuManagerBase::FindOrMakeMenu(int pId)
{
    if (CMenuBase* menu = FindRegisteredMenu(pId))
        return menu;
    // The first reference with the id decides; if its template fails, the result is null and no
    // later reference is tried.
    for (const CMenuReference& reference : menusPrefabs)
    {
        if (reference.MenuId != pId)
            continue;
        CMenuBase* menu = InstantiateMenu(reference);
        if (menu != nullptr)
            menu->Init(this);
        return menu;
    }
    return nullptr;
}

void CMenuManagerBase::OpenMenu(int pId, CompleteCallback pOnSuccess, FailCallback pOnFail,
                                bool pCloseCurrent, std::optional<int> pStrategy)
{
    // The current menu may still be opening. Its close then waits in the queue until that opening
    // has ended.
    if (pCloseCurrent)
        if (const int current = GetCurrentMenuId(); current >= 0)
            AppendAction(CMenuCloseAction::Get(this, current, {}, {}));
    // Opening a menu that is opening, open or queued to open means closing it first, so that it
    // opens afresh with the new strategy and callbacks. With menu 5 on top and pCloseCurrent set,
    // closing 5 is requested twice before the open; a close whose turn comes after 5 has left the
    // open list fails IsValid and is passed over.
    if (IsCurrentOpenAction(pId))
        AppendAction(CMenuCloseAction::Get(this, pId, {}, {}));
    else
    {
        if (IsOpened(pId))
            AppendAction(CMenuCloseAction::Get(this, pId, {}, {}));
        const bool queuedOpen = std::any_of(
            m_queuedActions.begin(), m_queuedActions.end(),
            [pId](auto* action)
            { return action->MenuId == pId && dynamic_cast<const CMenuOpenAction*>(action) != nullptr; });
        if (queuedOpen)
            AppendAction(CMenuCloseAction::Get(this, pId, {}, {}));
    }
    AppendAction(CMenuOpenAction::Get(this, pId, std::move(pOnSuccess), std::move(pOnFail), pStrategy));
    ProcessQueuedActions();
}

void CMenuManagerBase::CloseMenu(int pId, CompleteCallback pOnComplete, FailCallback pOnFail)
{
    AppendAction(CMenuCloseAction::Get(this, pId, std::move(pOnComplete), std::move(pOnFail)));
    ProcessQueuedActions();
}

void CMenuManagerBase::CloseAllMenus(CMenuBase* pExceptMenu)
{
    // A menu that is still opening is not in m_openedMenus yet, so it needs its own close request.
    // Opens still waiting in the queue are not cancelled.
    if (const int opening = GetCurrentMenuId(); opening >= 0 && IsCurrentOpenAction(opening))
        if (pExceptMenu == nullptr || FindRegisteredMenu(opening) != pExceptMenu)
            CloseMenu(opening);
    // A copy: menus without strategies close at once and leave the list while it is walked.
    const std::vector<CMenuBase*> opened = m_openedMenus;
    for (auto it = opened.rbegin(); it != opened.rend(); ++it)
        if (*it != pExceptMenu)
            CloseMenu((*it)->GetMenuId());
}

bool CMenuManagerBase::TryEscapeCurrentMenu(CompleteCallback pOnComplete)
{
    // Escape does nothing while a menu action or a popup is in progress. Otherwise the top menu
    // alone decides: if it refuses, the menus below are not tried. True means that the close was
    // requested, not that it has finished.
    if (m_currentProcessingMenu != nullptr || m_currentProcessingPopup.has_value() || m_openedMenus.empty())
        return false;
    CMenuBase* top = m_openedMenus.back();
    if (!top->CanBeClosedByEscape())
        return false;
    CloseMenu(top->GetMenuId(), std::move(pOnComplete), {});
    return true;
}

int CMenuManagerBase::GetCurrentMenuId() const
{
    // An opening menu counts as current ahead of the open list, but a closing one gets no such
    // treatment: it stays in the list until its end, so it can still be the answer. Callers test
    // for >= 0, so menu ids must not be negative.
    if (m_currentProcessingMenu != nullptr &&
        dynamic_cast<CMenuOpenAction*>(m_currentProcessingMenu) != nullptr)
        return m_currentProcessingMenu->MenuId;
    if (!m_openedMenus.empty())
        return m_openedMenus.back()->GetMenuId();
    return -1;
}

bool CMenuManagerBase::IsCurrentOpenAction(int pMenuId) const
{
    return m_currentProcessingMenu != nullptr && m_currentProcessingMenu->MenuId == pMenuId &&
           dynamic_cast<CMenuOpenAction*>(m_currentProcessingMenu) != nullptr;
}

bool CMenuManagerBase::IsOpened(int pMenuId) const
{
    return std::any_of(m_openedMenus.begin(), m_openedMenus.end(),
                       [pMenuId](const CMenuBase* menu) { return menu->GetMenuId() == pMenuId; });
}

bool CMenuManagerBase::IsMenuActive(int pMenuId) const
{
    return IsCurrentOpenAction(pMenuId) || IsOpened(pMenuId);
}

bool CMenuManagerBase::IsMenuActiveOrInQueue(int pMenuId) const
{
    // A queued close counts here as well as a queued open.
    return IsMenuActive(pMenuId) ||
           std::any_of(m_queuedActions.begin(), m_queuedActions.end(),
                       [pMenuId](auto* action) { return action->MenuId == pMenuId; });
}

void CMenuManagerBase::RemoveQueuedActionAt(size_t index)
{
    if (index >= m_queuedActions.size())
        return;
    CMenuActionBase* action = m_queuedActions[index];
    m_queuedActions.erase(m_queuedActions.begin() + static_cast<std::ptrdiff_t>(index));
    action->Return();
}

void CMenuManagerBase::ProcessQueuedActions()
{
    // Looks at the current slot after every step: an action may end within Execute, and the menu's
    // end hook then has run the queue further already.
    while (m_currentProcessingMenu == nullptr && !m_queuedActions.empty())
    {
        CMenuActionBase* action = m_queuedActions.front();
        m_queuedActions.erase(m_queuedActions.begin());
        // Validity is judged when the action's turn comes, not when it was queued, because earlier
        // actions may have changed which menus are open.
        if (!action->IsValid())
        {
            action->Return();
            continue;
        }
        // The slot must be filled before Execute: a menu without strategy can end its transition
        // inside that call, and its end hook looks here to find the action to release.
        m_currentProcessingMenu = action;
        action->Execute();
    }
}

// Tells whether the running action belongs to this menu, so that a menu ending outside the queue,
// as through KillMenu, does not release another menu's action.
bool CMenuManagerBase::IsCurrentActionFor(const CMenuBase& menu) const
{
    return m_currentProcessingMenu != nullptr && FindRegisteredMenu(m_currentProcessingMenu->MenuId) == &menu;
}

void CMenuManagerBase::ReleaseCurrentAction()
{
    // The slot is emptied before Return, so it does not point at an action that is back in its
    // pool. With no current action nothing happens.
    CMenuActionBase* action = std::exchange(m_currentProcessingMenu, nullptr);
    if (action != nullptr)
        action->Return();
}

void CMenuManagerBase::OnMenuOpenStart(CMenuBase& menu)
{
    OnMenuOpenStartCallback.Invoke(menu);
}

void CMenuManagerBase::OnMenuCloseStart(CMenuBase& menu)
{
    OnMenuCloseStartCallback.Invoke(menu);
}

void CMenuManagerBase::OnMenuOpenEnd(CMenuBase& menu)
{
    // The menu joins the list before the queue runs on, since a queued close of it is valid only
    // when IsOpened finds it there.
    m_openedMenus.push_back(&menu);
    // Remembered now because releasing empties the slot. The listeners are told between the
    // release and the next action, and may queue requests of their own.
    const bool released = IsCurrentActionFor(menu);
    if (released)
        ReleaseCurrentAction();
    OnMenuOpenEndCallback.Invoke(menu);
    if (released)
        ProcessQueuedActions();
}

void CMenuManagerBase::OnMenuClosed(CMenuBase& menu)
{
    // Removed first, so a further queued close of this menu is dropped and a queued open starts
    // from a list without it.
    std::erase(m_openedMenus, &menu);
    if (IsCurrentActionFor(menu))
    {
        ReleaseCurrentAction();
        // The queue moves on before the notifications below, so they already see the effects of
        // the next action.
        ProcessQueuedActions();
    }
    if (!IsActive())
        OnLastMenuCloseEnd.Invoke();
    // By index from the top down: a menu may close or open others meanwhile.
    for (size_t i = m_openedMenus.size(); i-- > 0;)
        if (i < m_openedMenus.size())
            m_openedMenus[i]->OnOtherMenuClosed(menu);
    OnMenuClosedCallback.Invoke(menu);
}

void CMenuManagerBase::OpenPopup(int pPopupId, std::optional<int> pStrategy)
{
    CPopupBase* popup = GetPopupMenu(pPopupId);
    if (popup == nullptr)
    {
        Platform::CLog::Error(Platform::Format("Popup s id {0} nebyl nalezen v databázi", pPopupId),
                              &Object());
        return;
    }
    m_queuedPopups.push_back({pStrategy, popup});
    ProcessPopupQueue();
}

CPopupBase* CMenuManagerBase::GetPopupMenu(int pId) const
{
    const auto found = m_popupsDb.find(pId);
    return found != m_popupsDb.end() ? found->second : nullptr;
}

void CMenuManagerBase::ProcessPopupQueue()
{
    while (true)
    {
        if (m_queuedPopups.empty())
        {
            OnAllPopupsClosed.Invoke();
            return;
        }
        if (m_currentProcessingPopup.has_value())
            return;
        if (m_queuedPopups.size() == 1)
            OnFirstPopupsOpen.Invoke();
        // The sort is stable, so popups that the comparer ranks equal keep the order in which they
        // were requested.
        std::stable_sort(m_queuedPopups.begin(), m_queuedPopups.end(), m_popupComparer);
        // A copy, because the erase below would invalidate a reference. A popup that cannot be
        // opened now is dropped, not put back, and the loop tries the next.
        const SQueuedPopup next = m_queuedPopups.front();
        m_queuedPopups.erase(m_queuedPopups.begin());
        if (next.Popup->CanBeOpened())
        {
            // Set before EnableMenu, so that a popup closing within that call is recognised by
            // OnPopupClose and frees the slot.
            m_currentProcessingPopup = next;
            next.Popup->EnableMenu(next.Strategy);
            return;
        }
    }
}

void CMenuManagerBase::OnPopupClose(CPopupBase& popup)
{
    // A popup that does not hold the slot must not free it, or two popups could show at once.
    if (!m_currentProcessingPopup.has_value() || m_currentProcessingPopup->Popup != &popup)
        return;
    m_currentProcessingPopup.reset();
    ProcessPopupQueue();
}

bool CMenuManagerBase::CloseCurrentPopup()
{
    if (!m_currentProcessingPopup.has_value())
        return false;
    // The slot stays taken until the popup reports its end through OnPopupClose.
    m_currentProcessingPopup->Popup->DisableMenu();
    return true;
}

void CMenuManagerBase::KillAllMenus()
{
    // The queue is emptied first, so the close steps run by the kills below find no waiting action
    // to start.
    while (!m_queuedActions.empty())
        RemoveQueuedActionAt(m_queuedActions.size() - 1);
    if (m_currentProcessingMenu != nullptr)
    {
        // The menu is looked up before the release, which may recycle the action holding its id.
        // It needs its own kill because an opening menu is not in the open list.
        CMenuBase* menu = FindRegisteredMenu(m_currentProcessingMenu->MenuId);
        ReleaseCurrentAction();
        if (menu != nullptr)
            menu->KillMenu();
    }
    // Copied after that kill, and walked from the top down, because killed menus leave the list
    // during the walk.
    const std::vector<CMenuBase*> opened = m_openedMenus;
    for (auto it = opened.rbegin(); it != opened.rend(); ++it)
        (*it)->KillMenu();
}

void CMenuManagerBase::OnTeardown()
{
    // Forgets the menus without closing them, so no close steps run. Actions are still handed back
    // through Return, whether queued or current.
    m_menusDb.clear();
    m_popupsDb.clear();
    m_openedMenus.clear();
    while (!m_queuedActions.empty())
        RemoveQueuedActionAt(m_queuedActions.size() - 1);
    ReleaseCurrentAction();
    m_queuedPopups.clear();
    m_currentProcessingPopup.reset();
    OnMenuOpenStartCallback.RemoveAllListeners();
    OnMenuOpenEndCallback.RemoveAllListeners();
    OnMenuCloseStartCallback.RemoveAllListeners();
    OnMenuClosedCallback.RemoveAllListeners();
    OnLastMenuCloseEnd.RemoveAllListeners();
    OnFirstPopupsOpen.RemoveAllListeners();
    OnAllPopupsClosed.RemoveAllListeners();
}
}  // namespace VelmoEngine
