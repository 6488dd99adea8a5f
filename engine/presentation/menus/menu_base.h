#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/foundation/events/event.h"
#include "engine/presentation/menus/menu_part.h"
#include "engine/presentation/menus/menu_state.h"
#include "engine/presentation/menus/strategies/menu_strategy_base.h"
#include "platform/object/life_token.h"
#include "platform/routines/routine.h"
#include "platform/ui/ui_component.h"

namespace Platform
{
class CClickable;
class CText;
class CCanvas;
class CCanvasGroup;
class CGraphicRaycaster;
}  // namespace Platform

namespace VelmoEngine
{
class CMenuManagerBase;

// Base of every menu and popup: a component on the root of a screen or panel with a four-state life
// cycle (closed, opening, opened, closing). Menus are opened and closed only through the manager's
// queue: the manager calls EnableMenu and DisableMenu, and the menu calls the manager back at the
// start and end of each transition. Each step tells, in this order, the menu parts below it, the
// manager and the listeners of the menu's own events (see MenuOpenStart and the other steps).
class CMenuBase : public Platform::CUiComponent
{
public:
    // Designer settings.
    bool useSetActive = false;    // hide by deactivating the object, else through the canvas group
    bool setLastSibling = false;  // drawn over its siblings from each opening on
    std::vector<std::shared_ptr<const CMenuStrategyBase>> strategies;  // may be empty
    bool streachToFullscreen = false;
    Platform::CHandle<Platform::CRectTransform> overrideRootTransform;

    // Listeners are held for the menu's whole life; OnTeardown drops them.
    CEvent<CMenuBase&> OnMenuOpenStart;
    CEvent<CMenuBase&> OnMenuOpenEnd;
    CEvent<CMenuBase&> OnMenuCloseStart;
    CEvent<CMenuBase&> OnMenuCloseEnd;

    virtual void AddMenuPart(IMenuPart* part);
    virtual void RemoveMenuPart(IMenuPart* part);
    void AddMenuParts(const std::vector<IMenuPart*>& parts);
    void RemoveMenuParts(const std::vector<IMenuPart*>& parts);
    // Buttons are locked while the menu animates; one carrying the skip marker is left alone.
    virtual void AddButtons(const std::vector<Platform::CClickable*>& buttons);
    // Labels are hinted dynamic in scale while the menu animates and static while it rests; one
    // carrying the skip marker is left alone.
    void AddStaticScaleTexts(const std::vector<Platform::CText*>& texts);
    void AddStaticScaleText(Platform::CText* text);

    virtual bool CanBeClosedByEscape() const { return true; }
    virtual bool CanBeClosed() const { return IsActive(); }
    virtual bool CanBeOpened() const { return true; }
    virtual int GetMenuId() const = 0;

    // Called once by the manager; a derived menu extends it and calls this one.
    virtual CMenuBase* Init(CMenuManagerBase* pManager);
    // The manager's actions start the opening and the closing. pStrategyId picks a strategy copy;
    // none picks one at random.
    virtual void EnableMenu(std::optional<int> pStrategyId);
    void DisableMenu();
    // Closed at once, without strategy, with the close steps.
    void KillMenu();
    // Asks the manager to close this menu, after whatever it is doing now.
    void QueuCloseThisMenu();

    // Called by the manager on every open menu after another menu has closed.
    virtual void OnOtherMenuClosed(CMenuBase& /*closedMenu*/) {}

    EMenuState MenuState() const { return m_menuState; }
    bool IsActive() const { return m_menuState == EMenuState::Opened || m_menuState == EMenuState::Opening; }
    Platform::CRectTransform* RootTransform() const;
    CMenuManagerBase* Manager() const { return m_manager.Get(); }
    Platform::CCanvasGroup* CanvasGroup() const;

    // For the template checks: none when every strategy suits the menu, else the first problem.
    std::optional<std::string> GetValidMessage() const;
    // Lets every strategy add to the menu what it needs.
    void Validate();

protected:
    void OnCreate() override;
    void OnTeardown() override;

    virtual void MenuOpenStart();
    virtual void MenuOpenEnd();
    virtual void MenuCloseStart();
    virtual void MenuCloseEnd();

private:
    struct SPart
    {
        IMenuPart* Part = nullptr;
        std::shared_ptr<Platform::SLifeToken> Life;  // parts that are components may be destroyed
        bool IsAlive() const { return Life == nullptr || Life->Alive; }
    };

    void BaseInit();
    void SetMenuActive(bool state);
    void SetCanvasActive(bool state);
    void SetButtonsInteractable(bool state);
    void SetTextIsStaticScale(bool state);
    int FindPart(const IMenuPart* part) const;
    void StopCurrentRoutine();
    void StartTransition(bool opening);
    void FinishOpening();
    void FinishClosing();
    Platform::CRoutine OpenRoutine(CMenuStrategyBase* strategy);
    Platform::CRoutine CloseRoutine(CMenuStrategyBase* strategy);
    static void SetPartEnabled(IMenuPart* part, bool state);
    static void OpenStartPart(IMenuPart* part);
    static void CloseEndPart(IMenuPart* part);

    Platform::CHandle<CMenuManagerBase> m_manager;
    EMenuState m_menuState = EMenuState::Closed;
    bool m_baseInited = false;
    std::vector<std::unique_ptr<CMenuStrategyBase>> m_strategiesInstances;
    CMenuStrategyBase* m_currentStrategy = nullptr;
    Platform::CRoutineHandle m_currentCoroutine;
    std::vector<SPart> m_menuParts;      // each part once, in the order added
    std::vector<SPart> m_tempMenuParts;  // the open-start walk's copy, so hooks may add or remove parts
    std::vector<Platform::CHandle<Platform::CClickable>> m_buttons;
    std::vector<Platform::CHandle<Platform::CText>> m_staticScaleTexts;
    Platform::CHandle<Platform::CCanvas> m_canvas;
    Platform::CHandle<Platform::CCanvasGroup> m_canvasGroup;
    Platform::CHandle<Platform::CGraphicRaycaster> m_graphicRaycaster;
};
}  // namespace VelmoEngine
