#include "engine/presentation/menus/menu_base.h"

#include <algorithm>

#include "engine/presentation/menus/menu_manager_base.h"
#include "engine/presentation/widgets/ui_submenu_skip_auto_interactable_button_behaviour.h"
#include "engine/presentation/widgets/ui_submenu_skip_auto_static_scale_text_behaviour.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/object/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/clickable.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/text.h"

namespace VelmoEngine
{
namespace
{
constexpr const char* kNullStrategyMessage = "Strategie je null";
}

void CMenuBase::OnCreate()
{
    CUiComponent::OnCreate();
    if (!m_baseInited)
        SetMenuActive(false);
}

void CMenuBase::OnTeardown()
{
    OnMenuOpenStart.RemoveAllListeners();
    OnMenuOpenEnd.RemoveAllListeners();
    OnMenuCloseStart.RemoveAllListeners();
    OnMenuCloseEnd.RemoveAllListeners();
}

CMenuBase* CMenuBase::Init(CMenuManagerBase* pManager)
{
    if (streachToFullscreen)
    {
        Platform::CRectTransform* rect = RectTransform();
        rect->SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
        rect->SetPivot(glm::vec2(0.5f));
        // No margins either, so the menu covers its parent exactly.
        rect->SetSizeDelta(glm::vec2(0.0f));
        rect->SetAnchoredPosition(glm::vec2(0.0f));
        Transform().SetLocalScale(glm::vec3(1.0f));
    }
    m_manager = pManager;
    BaseInit();
    return this;
}

void CMenuBase::BaseInit()
{
    if (m_baseInited)
        return;
    m_canvas = GetComponent<Platform::CCanvas>();
    m_canvasGroup = GetComponent<Platform::CCanvasGroup>();
    m_graphicRaycaster = GetComponent<Platform::CGraphicRaycaster>();

    std::vector<IMenuPart*> parts;
    Object().GetComponentsInChildren<IMenuPart>(parts, true);
    AddMenuParts(parts);
    std::vector<Platform::CText*> texts;
    Object().GetComponentsInChildren<Platform::CText>(texts, true);
    AddStaticScaleTexts(texts);
    std::vector<Platform::CClickable*> buttons;
    Object().GetComponentsInChildren<Platform::CClickable>(buttons, true);
    AddButtons(buttons);

    m_strategiesInstances.clear();
    for (const auto& strategy : strategies)
    {
        if (strategy == nullptr)
        {
            Platform::CLog::Error(Platform::Format("{0}: {1}", Name(), kNullStrategyMessage), &Object());
            continue;
        }
        m_strategiesInstances.push_back(strategy->Clone());
    }
    m_menuState = EMenuState::Closed;
    SetMenuActive(false);
    m_baseInited = true;
}

Platform::CRectTransform* CMenuBase::RootTransform() const
{
    if (Platform::CRectTransform* root = overrideRootTransform.Get())
        return root;
    return RectTransform();
}

Platform::CCanvasGroup* CMenuBase::CanvasGroup() const
{
    if (Platform::CCanvasGroup* group = m_canvasGroup.Get())
        return group;
    return GetComponent<Platform::CCanvasGroup>();
}

void CMenuBase::SetMenuActive(bool state)
{
    if (dynamic_cast<IMenuPartAutoEnable*>(this) != nullptr)
        SetEnabled(state);
    if (useSetActive)
        Object().SetActive(state);
    else
        SetCanvasActive(state);
}

void CMenuBase::SetCanvasActive(bool state)
{
    if (Platform::CCanvasGroup* group = m_canvasGroup.Get())
    {
        group->SetAlpha(state ? 1.0f : 0.0f);
        group->SetBlocksRaycasts(state);
        if (Platform::CGraphicRaycaster* raycaster = m_graphicRaycaster.Get())
            raycaster->SetEnabled(state);
    }
    if (Platform::CCanvas* canvas = m_canvas.Get(); canvas != nullptr && canvas->Enabled() != state)
        canvas->SetEnabled(state);
}

void CMenuBase::SetButtonsInteractable(bool state)
{
    for (const auto& button : m_buttons)
        if (Platform::CClickable* alive = button.Get())
            alive->SetInteractable(state);
}

// Only labels laid out once: the hint means nothing to a label that was never drawn.
void CMenuBase::SetTextIsStaticScale(bool state)
{
    for (const auto& text : m_staticScaleTexts)
        if (Platform::CText* alive = text.Get(); alive != nullptr && alive->HasLayout())
            alive->SetScaleStatic(state);
}

void CMenuBase::SetPartEnabled(IMenuPart* part, bool state)
{
    if (dynamic_cast<IMenuPartAutoEnable*>(part) != nullptr)
        if (auto* component = dynamic_cast<Platform::CComponent*>(part))
            component->SetEnabled(state);
}

void CMenuBase::OpenStartPart(IMenuPart* part)
{
    if (auto* hook = dynamic_cast<IMenuPartOpenStart*>(part))
        hook->OnMenuOpenStart();
    SetPartEnabled(part, true);
}

void CMenuBase::CloseEndPart(IMenuPart* part)
{
    if (auto* hook = dynamic_cast<IMenuPartCloseEnd*>(part))
        hook->OnMenuCloseEnd();
    SetPartEnabled(part, false);
}

int CMenuBase::FindPart(const IMenuPart* part) const
{
    for (size_t i = 0; i < m_menuParts.size(); ++i)
        if (m_menuParts[i].Part == part)
            return static_cast<int>(i);
    return -1;
}

void CMenuBase::AddMenuPart(IMenuPart* part)
{
    if (part == nullptr || FindPart(part) >= 0)
        return;
    auto* component = dynamic_cast<Platform::CComponent*>(part);
    m_menuParts.push_back({part, component != nullptr ? component->LifeToken() : nullptr});
    if (auto* init = dynamic_cast<IMenuPartInit*>(part))
    {
        init->InitMenuPart();
        if (IsActive())
        {
            if (auto* openStart = dynamic_cast<IMenuPartOpenStart*>(part))
                openStart->OnMenuOpenStart();
            if (auto* openEnd = dynamic_cast<IMenuPartOpenEnd*>(part))
                openEnd->OnMenuOpenEnd();
        }
    }
    SetPartEnabled(part, IsActive());
}

void CMenuBase::RemoveMenuPart(IMenuPart* part)
{
    const int index = FindPart(part);
    if (index < 0)
        return;
    m_menuParts.erase(m_menuParts.begin() + index);
    if (IsActive())
    {
        if (auto* closeStart = dynamic_cast<IMenuPartCloseStart*>(part))
            closeStart->OnMenuCloseStart();
        if (auto* closeEnd = dynamic_cast<IMenuPartCloseEnd*>(part))
            closeEnd->OnMenuCloseEnd();
    }
    SetPartEnabled(part, false);
}

void CMenuBase::AddMenuParts(const std::vector<IMenuPart*>& parts)
{
    for (IMenuPart* part : parts)
        AddMenuPart(part);
}

void CMenuBase::RemoveMenuParts(const std::vector<IMenuPart*>& parts)
{
    for (IMenuPart* part : parts)
        RemoveMenuPart(part);
}

void CMenuBase::AddButtons(const std::vector<Platform::CClickable*>& buttons)
{
    for (Platform::CClickable* button : buttons)
    {
        if (button == nullptr ||
            button->GetComponent<CUiSubmenuSkipAutoInteractableButtonBehaviour>() != nullptr)
            continue;
        const Platform::CHandle<Platform::CClickable> handle(button);
        if (std::find(m_buttons.begin(), m_buttons.end(), handle) == m_buttons.end())
            m_buttons.push_back(handle);
    }
}

void CMenuBase::AddStaticScaleTexts(const std::vector<Platform::CText*>& texts)
{
    for (Platform::CText* text : texts)
        AddStaticScaleText(text);
}

void CMenuBase::AddStaticScaleText(Platform::CText* text)
{
    if (text == nullptr || text->GetComponent<CUiSubmenuSkipAutoStaticScaleTextBehaviour>() != nullptr)
        return;
    const Platform::CHandle<Platform::CText> handle(text);
    if (std::find(m_staticScaleTexts.begin(), m_staticScaleTexts.end(), handle) == m_staticScaleTexts.end())
        m_staticScaleTexts.push_back(handle);
}

void CMenuBase::EnableMenu(std::optional<int> pStrategyId)
{
    m_menuState = EMenuState::Opening;
    if (setLastSibling)
        Object().SetAsLastSibling();
    SetMenuActive(true);
    MenuOpenStart();
    if (CMenuManagerBase* manager = Manager())
        manager->OnMenuOpenStart(*this);
    if (m_strategiesInstances.empty())
    {
        FinishOpening();
        return;
    }
    StopCurrentRoutine();
    const int count = static_cast<int>(m_strategiesInstances.size());
    int index = pStrategyId.value_or(Platform::CRandom::Shared().Range(0, count));
    if (index < 0 || index >= count)
    {
        Platform::CLog::Error(
            Platform::Format("Menu {0} has no strategy {1}; it opens with the first one", Name(), index),
            &Object());
        index = 0;
    }
    m_currentStrategy = m_strategiesInstances[static_cast<size_t>(index)].get();
    StartTransition(true);
}

void CMenuBase::DisableMenu()
{
    m_menuState = EMenuState::Closing;
    MenuCloseStart();
    StopCurrentRoutine();
    if (m_currentStrategy != nullptr)
        StartTransition(false);
    else
        FinishClosing();
}

void CMenuBase::KillMenu()
{
    StopCurrentRoutine();
    if (IsActive())
        MenuCloseStart();
    FinishClosing();
}

void CMenuBase::QueuCloseThisMenu()
{
    if (CMenuManagerBase* manager = Manager())
        manager->CloseMenu(GetMenuId());
}

void CMenuBase::StopCurrentRoutine()
{
    if (m_currentCoroutine.Valid())
        StopRoutine(m_currentCoroutine);
    m_currentCoroutine = {};
}

void CMenuBase::StartTransition(bool opening)
{
    // A routine cannot run on an inactive component; the transition then ends at once rather than
    // leave the manager's queue waiting for it for ever.
    if (!IsActiveAndEnabled())
    {
        Platform::CLog::Error(Platform::Format("Menu {0} is inactive and cannot animate; it {1} at once",
                                               Name(), opening ? "opens" : "closes"),
                              &Object());
        opening ? FinishOpening() : FinishClosing();
        return;
    }
    const Platform::CRoutineHandle handle =
        StartRoutine(opening ? OpenRoutine(m_currentStrategy) : CloseRoutine(m_currentStrategy));
    // A transition that ended within its first step has already forgotten its routine, and its end
    // hooks may have started the next one.
    if (World().IsRoutineRunning(handle))
        m_currentCoroutine = handle;
}

Platform::CRoutine CMenuBase::OpenRoutine(CMenuStrategyBase* strategy)
{
    strategy->OnStartOpening(*this);
    while (!strategy->IsOpened())
    {
        strategy->OnUpdateOpening(*this);
        co_await Platform::NextFrame();
    }
    strategy->OnStopOpening(*this);
    m_currentCoroutine = {};
    FinishOpening();
}

Platform::CRoutine CMenuBase::CloseRoutine(CMenuStrategyBase* strategy)
{
    strategy->OnStartClosing(*this);
    while (!strategy->IsClosed())
    {
        strategy->OnUpdateClosing(*this);
        co_await Platform::NextFrame();
    }
    strategy->OnStopClosing(*this);
    m_currentCoroutine = {};
    FinishClosing();
}

void CMenuBase::FinishOpening()
{
    m_menuState = EMenuState::Opened;
    MenuOpenEnd();
}

void CMenuBase::FinishClosing()
{
    m_menuState = EMenuState::Closed;
    MenuCloseEnd();
}

void CMenuBase::MenuOpenStart()
{
    m_tempMenuParts = m_menuParts;
    for (size_t i = m_tempMenuParts.size(); i-- > 0;)
        if (m_tempMenuParts[i].IsAlive())
            OpenStartPart(m_tempMenuParts[i].Part);
    m_tempMenuParts.clear();
    SetButtonsInteractable(false);
    SetTextIsStaticScale(false);
    OnMenuOpenStart.Invoke(*this);
}

void CMenuBase::MenuOpenEnd()
{
    // By index: a hook may add or remove parts.
    for (size_t i = 0; i < m_menuParts.size(); ++i)
        if (m_menuParts[i].IsAlive())
            if (auto* hook = dynamic_cast<IMenuPartOpenEnd*>(m_menuParts[i].Part))
                hook->OnMenuOpenEnd();
    SetButtonsInteractable(true);
    SetTextIsStaticScale(true);
    if (CMenuManagerBase* manager = Manager())
        manager->OnMenuOpenEnd(*this);
    OnMenuOpenEnd.Invoke(*this);
}

void CMenuBase::MenuCloseStart()
{
    for (size_t i = 0; i < m_menuParts.size(); ++i)
        if (m_menuParts[i].IsAlive())
            if (auto* hook = dynamic_cast<IMenuPartCloseStart*>(m_menuParts[i].Part))
                hook->OnMenuCloseStart();
    SetButtonsInteractable(false);
    SetTextIsStaticScale(false);
    if (CMenuManagerBase* manager = Manager())
        manager->OnMenuCloseStart(*this);
    OnMenuCloseStart.Invoke(*this);
}

void CMenuBase::MenuCloseEnd()
{
    SetMenuActive(false);
    for (size_t i = 0; i < m_menuParts.size(); ++i)
        if (m_menuParts[i].IsAlive())
            CloseEndPart(m_menuParts[i].Part);
    SetButtonsInteractable(true);
    SetTextIsStaticScale(true);
    if (CMenuManagerBase* manager = Manager())
        manager->OnMenuClosed(*this);
    OnMenuCloseEnd.Invoke(*this);
}

std::optional<std::string> CMenuBase::GetValidMessage() const
{
    for (const auto& strategy : strategies)
    {
        if (strategy == nullptr)
            return std::string(kNullStrategyMessage);
        if (std::optional<std::string> message = strategy->IsValid(*this); message && !message->empty())
            return message;
    }
    return std::nullopt;
}

void CMenuBase::Validate()
{
    for (const auto& strategy : strategies)
        if (strategy != nullptr)
            strategy->Validate(*this);
}
}  // namespace VelmoEngine
