/*
 * Takes menus through closed, opening, opened and closing and checks what happens to their
 * strategies, parts, buttons, labels and visibility on the way. Most tests build the menu and its
 * children first, call manager->Init(), then open and close through the manager. Recording menus,
 * parts and strategies write to one shared log, whose order is the main evidence; it is often
 * cleared after the set-up so that Init entries do not count. The numbers given to AddSceneMenu
 * set how many updates opening and closing take, and Step() lets the following ones run.
 */
#include "engine/presentation/menus/menu_base.h"

#include <gtest/gtest.h>

#include "engine/presentation/menus/menu_auto_disable_button.h"
#include "engine/presentation/menus/strategies/menu_strategy_blend.h"
#include "engine/presentation/widgets/ui_menu_auto_disable_object.h"
#include "engine/presentation/widgets/ui_submenu_items.h"
#include "engine/presentation/widgets/ui_submenu_skip_auto_interactable_button_behaviour.h"
#include "engine/presentation/widgets/ui_submenu_skip_auto_static_scale_text_behaviour.h"
#include "platform/ui/canvas.h"
#include "platform/ui/clickable.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/linear_layout_group.h"
#include "platform/ui/text.h"
#include "tests/common/log_capture.h"
#include "tests/engine/presentation/menus/menu_test_support.h"

namespace PexoraTest
{
namespace
{
using VelmoEngine::EMenuState;
using Calls = std::vector<std::string>;

// A part with only the open-start hook.
class COpenStartOnlyPart final : public Platform::CComponent, public VelmoEngine::IMenuPartOpenStart
{
public:
    int calls = 0;
    void OnMenuOpenStart() override { ++calls; }
};

// A part switched on only while its menu is open.
class CAutoEnablePart final : public Platform::CComponent, public VelmoEngine::IMenuPartAutoEnable
{
};

class MenuBaseTest : public MenuFixture
{
protected:
    // Puts the button on a child object of its own, so a skip marker can be attached to that
    // button alone.
    Platform::CClickable* AddButton(Platform::CObject& parent, const std::string& name)
    {
        return world.CreateObject(name, &parent).AddComponent<Platform::CClickable>();
    }
};

TEST_F(MenuBaseTest, StrategyStepsOncePerFrameThroughTheFourStates)
{
    // Two updates for the opening and three for the closing.
    CRecordingMenu* menu = AddSceneMenu(1, "Menu", 2, 3);
    manager->Init();
    EXPECT_EQ(menu->MenuState(), EMenuState::Closed);
    log.Clear();

    Open(1);
    EXPECT_EQ(menu->MenuState(), EMenuState::Opening);
    EXPECT_TRUE(menu->IsActive());
    // The first update runs within the opening call itself, after the manager's notice, the menu's
    // hook and the strategy start, in that order.
    EXPECT_EQ(log.Calls, (Calls{"opened:Menu", "Menu:MenuOpenStart", "strategy:StartOpening",
                                "strategy:UpdateOpening"}));
    Step();
    EXPECT_EQ(menu->MenuState(), EMenuState::Opening);
    Step();
    EXPECT_EQ(menu->MenuState(), EMenuState::Opened);
    EXPECT_EQ(log.Calls.back(), "strategy:StopOpening");
    log.Clear();

    manager->CloseMenu(1);
    EXPECT_EQ(menu->MenuState(), EMenuState::Closing);
    // The menu stops counting as active when the closing starts, not when it ends.
    EXPECT_FALSE(menu->IsActive());
    Step(2);
    EXPECT_EQ(menu->MenuState(), EMenuState::Closing);
    Step();
    EXPECT_EQ(menu->MenuState(), EMenuState::Closed);
    // The first of the three updates belongs to CloseMenu and the next two to the two steps. The
    // third step finds the strategy done, so it stops it and runs the close-end hook without
    // another update.
    EXPECT_EQ(log.Calls, (Calls{"strategy:StartClosing", "strategy:UpdateClosing", "strategy:UpdateClosing",
                                "strategy:UpdateClosing", "strategy:StopClosing", "Menu:MenuCloseEnd"}));
}

TEST_F(MenuBaseTest, StrategyThatIsDoneAtOnceEndsWithoutAnUpdate)
{
    // With no updates to make, the strategy is found done before the first one, so both
    // transitions finish inside the call.
    CRecordingMenu* menu = AddSceneMenu(1, "Menu", 0, 0);
    manager->Init();
    log.Clear();
    Open(1);
    EXPECT_EQ(menu->MenuState(), EMenuState::Opened);
    EXPECT_FALSE(log.Has("strategy:UpdateOpening"));
    manager->CloseMenu(1);
    EXPECT_EQ(menu->MenuState(), EMenuState::Closed);
    EXPECT_FALSE(log.Has("strategy:UpdateClosing"));
}

TEST_F(MenuBaseTest, OpeningAClosingMenuStopsTheClosing)
{
    CRecordingMenu* menu = AddMenu(1, "Menu", 1, 5);
    // The menu is driven directly here, without a manager.
    menu->Init(nullptr);
    menu->EnableMenu(std::nullopt);
    Step();
    menu->DisableMenu();
    ASSERT_EQ(menu->MenuState(), EMenuState::Closing);
    log.Clear();

    menu->EnableMenu(0);
    // The opening needs just one step. Six are run because the abandoned closing, at five updates,
    // would have ended by then and left its stop and close-end entries in the log.
    Step(6);
    EXPECT_EQ(menu->MenuState(), EMenuState::Opened);
    EXPECT_FALSE(log.Has("strategy:StopClosing"));
    EXPECT_FALSE(log.Has("Menu:MenuCloseEnd"));
}

TEST_F(MenuBaseTest, KillMenuClosesAtOnceWithTheCloseSteps)
{
    // Four opening updates, so the menu is killed while still opening.
    CRecordingMenu* menu = AddSceneMenu(1, "Menu", 4);
    AddPart(menu->Object(), "Part");
    manager->Init();
    Open(1);
    log.Clear();

    menu->KillMenu();
    EXPECT_EQ(menu->MenuState(), EMenuState::Closed);
    // No strategy entry appears, yet the part still gets both its close hooks, around the menu's
    // own.
    EXPECT_EQ(log.Calls, (Calls{"part Part:CloseStart", "Menu:MenuCloseEnd", "part Part:CloseEnd"}));
    // Enough steps for the interrupted opening to have gone on, had its updates not been
    // cancelled.
    Step(5);
    EXPECT_EQ(menu->MenuState(), EMenuState::Closed);
    EXPECT_FALSE(log.Has("strategy:UpdateOpening"));
}

TEST_F(MenuBaseTest, ButtonsAreLockedWhileTheMenuMovesExceptSkippedOnes)
{
    CRecordingMenu* menu = AddSceneMenu(1, "Menu", 1, 1);
    Platform::CClickable* play = AddButton(menu->Object(), "Play");
    Platform::CClickable* skipped = AddButton(menu->Object(), "Skipped");
    skipped->Object().AddComponent<VelmoEngine::CUiSubmenuSkipAutoInteractableButtonBehaviour>();
    // Starts locked, so an unlock by the menu would be visible at the end.
    skipped->SetInteractable(false);
    manager->Init();

    Open(1);
    EXPECT_FALSE(play->Interactable());
    Step();
    EXPECT_TRUE(play->Interactable());
    manager->CloseMenu(1);
    EXPECT_FALSE(play->Interactable());
    Step();
    // The lock lasts for the movement alone; a closed menu leaves its buttons usable again.
    EXPECT_TRUE(play->Interactable());
    EXPECT_FALSE(skipped->Interactable());
}

TEST_F(MenuBaseTest, PartsOpenStartFromTheLastAndMayChangeThePartsMeanwhile)
{
    CRecordingMenu* menu = AddSceneMenu(1, "Menu");
    CRecordingPart* first = AddPart(menu->Object(), "First");
    CRecordingPart* second = AddPart(menu->Object(), "Second");
    manager->Init();
    // Init goes through the parts from the first to the last, the reverse of the open-start order
    // expected below.
    EXPECT_EQ(log.Calls, (Calls{"part First:Init", "part Second:Init"}));
    // Runs inside the menu's own walk over its parts, so the menu must not iterate the set that
    // this hook changes.
    second->onHook = [&](const std::string& hook)
    {
        if (hook == "OpenStart")
            menu->RemoveMenuPart(first);
    };
    log.Clear();

    Open(1);
    // First was removed by Second's hook (so it closed, the menu being already opening); the walk
    // still reaches it from its copy of the set, and the open end no longer does.
    EXPECT_EQ(log.Calls,
              (Calls{"opened:Menu", "Menu:MenuOpenStart", "part Second:OpenStart", "part First:CloseStart",
                     "part First:CloseEnd", "part First:OpenStart", "part Second:OpenEnd"}));
}

TEST_F(MenuBaseTest, PartsAddedOrRemovedAtRunTimeCatchUpWithTheMenu)
{
    CRecordingMenu* menu = AddSceneMenu(1, "Menu");
    manager->Init();
    Open(1);
    log.Clear();

    // Created after Init, so the menu does not know these parts until they are added by hand.
    CRecordingPart* late = AddPart(menu->Object(), "Late");
    auto* noInit = world.CreateObject("NoInit", &menu->Object()).AddComponent<COpenStartOnlyPart>();
    auto* autoEnable = world.CreateObject("Auto", &menu->Object()).AddComponent<CAutoEnablePart>();
    autoEnable->SetEnabled(false);
    menu->AddMenuParts({late, noInit, autoEnable});
    menu->AddMenuPart(late);
    // The menu is already opened, so the new part receives at once the hooks it missed, in their
    // usual order. Adding it a second time repeats none of them.
    EXPECT_EQ(log.Calls, (Calls{"part Late:Init", "part Late:OpenStart", "part Late:OpenEnd"}));
    // This part has the open-start hook but no init hook, and it is not caught up: its count stays
    // at 0.
    EXPECT_EQ(noInit->calls, 0);
    EXPECT_TRUE(autoEnable->Enabled());

    log.Clear();
    menu->RemoveMenuPart(late);
    menu->RemoveMenuPart(late);
    // One pair of close hooks for two removals: the second finds nothing to remove.
    EXPECT_EQ(log.Calls, (Calls{"part Late:CloseStart", "part Late:CloseEnd"}));
    // Leaving an open menu switches such a part off, as closing the menu would.
    menu->RemoveMenuPart(autoEnable);
    EXPECT_FALSE(autoEnable->Enabled());

    manager->CloseMenu(1);
    log.Clear();
    CRecordingPart* closedPart = AddPart(menu->Object(), "Closed");
    menu->AddMenuPart(closedPart);
    menu->RemoveMenuPart(closedPart);
    // With the menu closed there is no opening to catch up on and none to undo, so Init is the
    // sole call.
    EXPECT_EQ(log.Calls, (Calls{"part Closed:Init"}));
}

TEST_F(MenuBaseTest, AutoEnablePartsAreOnOnlyWhileTheMenuIsOpen)
{
    CRecordingMenu* menu = AddSceneMenu(1, "Menu");
    auto* part = world.CreateObject("Auto", &menu->Object()).AddComponent<CAutoEnablePart>();
    manager->Init();
    // Init itself switches the part off, before the menu has ever been opened.
    EXPECT_FALSE(part->Enabled());
    Open(1);
    EXPECT_TRUE(part->Enabled());
    manager->CloseMenu(1);
    EXPECT_FALSE(part->Enabled());
}

TEST_F(MenuBaseTest, CloseEndHooksRunOnceTheMenuIsHidden)
{
    CRecordingMenu* menu = AddSceneMenu(1, "Menu");
    // Raycaster and canvas sit on the menu's own object and are switched together with the alpha
    // of its canvas group.
    auto* raycaster = menu->Object().AddComponent<Platform::CGraphicRaycaster>();
    auto* canvas = menu->Object().AddComponent<Platform::CCanvas>();
    CRecordingPart* part = AddPart(menu->Object(), "Part");
    Platform::CCanvasGroup* group = menu->CanvasGroup();
    manager->Init();
    EXPECT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(group->BlocksRaycasts());
    EXPECT_FALSE(raycaster->Enabled());
    EXPECT_FALSE(canvas->Enabled());

    Open(1);
    EXPECT_EQ(group->Alpha(), 1.0f);
    EXPECT_TRUE(group->BlocksRaycasts());
    EXPECT_TRUE(raycaster->Enabled());
    EXPECT_TRUE(canvas->Enabled());

    // No valid alpha, so the check also fails if the hook never runs. The value is taken inside
    // the hook because reading it after CloseMenu would not tell which came first, the hiding or
    // the hook.
    float alphaAtCloseEnd = -1.0f;
    part->onHook = [&](const std::string& hook)
    {
        if (hook == "CloseEnd")
            alphaAtCloseEnd = group->Alpha();
    };
    manager->CloseMenu(1);
    EXPECT_EQ(alphaAtCloseEnd, 0.0f);
}

TEST_F(MenuBaseTest, SetActiveMenusShowAndHideTheirObject)
{
    CRecordingMenu* menu = AddSceneMenu(1, "Menu", 1, 1);
    // Has to be set before Init, which already hides the object.
    menu->useSetActive = true;
    manager->Init();
    EXPECT_FALSE(menu->Object().ActiveSelf());
    Open(1);
    EXPECT_TRUE(menu->Object().ActiveSelf());
    Step();
    manager->CloseMenu(1);
    // The object stays active while the closing animates and is switched off once that is over.
    EXPECT_TRUE(menu->Object().ActiveSelf());
    Step();
    EXPECT_FALSE(menu->Object().ActiveSelf());
    EXPECT_EQ(menu->MenuState(), EMenuState::Closed);

    // Its closing hides it and the next action shows it again at once: the opening still animates.
    manager->CloseMenu(1);
    Open(1);
    Step(2);
    EXPECT_EQ(menu->MenuState(), EMenuState::Opened);
}

TEST_F(MenuBaseTest, InitStretchesAndOpeningMovesToTheTop)
{
    CRecordingMenu* under = AddSceneMenu(1, "Under");
    CRecordingMenu* over = AddSceneMenu(2, "Over");
    under->streachToFullscreen = true;
    under->setLastSibling = true;
    // Position and scale start off neutral, so the zeros and ones expected below must come from
    // Init.
    under->RectTransform()->SetAnchoredPosition({30.0f, 40.0f});
    under->Transform().SetLocalScale(glm::vec3(0.5f));
    manager->Init();

    const Platform::CRectTransform* rect = under->RectTransform();
    EXPECT_EQ(rect->AnchorMin(), glm::vec2(0.0f));
    EXPECT_EQ(rect->AnchorMax(), glm::vec2(1.0f));
    EXPECT_EQ(rect->Pivot(), glm::vec2(0.5f));
    EXPECT_EQ(rect->SizeDelta(), glm::vec2(0.0f));
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(0.0f));
    EXPECT_EQ(under->Transform().LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(under->RootTransform(), rect);
    // An override replaces the menu's own rectangle as its root, so both menus now report the same
    // one.
    over->overrideRootTransform = under->RectTransform();
    EXPECT_EQ(over->RootTransform(), rect);

    // Makes sure that Under does not start out on top; otherwise the check after opening would
    // prove nothing.
    ASSERT_EQ(manager->Object().Children().back(), &over->Object());
    Open(1);
    EXPECT_EQ(manager->Object().Children().back(), &under->Object());
}

TEST_F(MenuBaseTest, QueuCloseThisMenuGoesThroughTheManager)
{
    CRecordingMenu* first = AddSceneMenu(1, "First", 2);
    CRecordingMenu* second = AddSceneMenu(2, "Second");
    manager->Init();
    Open(2);
    Open(1);
    // Asked for while First is still opening, which takes two updates. The request waits for that
    // to finish, so Second stays opened for now and is closed after the two steps.
    second->QueuCloseThisMenu();
    EXPECT_EQ(second->MenuState(), EMenuState::Opened);
    Step(2);
    EXPECT_EQ(first->MenuState(), EMenuState::Opened);
    EXPECT_EQ(second->MenuState(), EMenuState::Closed);
}

TEST_F(MenuBaseTest, InactiveMenuThatCannotAnimateEndsItsTransitionAtOnce)
{
    Platform::CObject& hidden = world.CreateObject("Hidden", &manager->Object());
    hidden.SetActive(false);
    CRecordingMenu* menu = AddSceneMenu(1, "Menu", 3, 3);
    // Below an inactive parent the menu cannot run its three updates, so waiting for them would
    // leave the transition unfinished.
    menu->Object().SetParent(&hidden);
    manager->Init();
    CLogCapture capture;

    Open(1);
    EXPECT_EQ(menu->MenuState(), EMenuState::Opened);
    EXPECT_TRUE(capture.Contains("Menu Menu is inactive and cannot animate; it opens at once"));
    manager->CloseMenu(1);
    EXPECT_EQ(menu->MenuState(), EMenuState::Closed);
    // The manager must not go on holding the menu as the one in progress.
    EXPECT_EQ(manager->CurrentProcessingMenu(), nullptr);
}

TEST_F(MenuBaseTest, TemplateChecksNameTheFirstStrategyProblem)
{
    CRecordingMenu* menu = AddMenu(1, "Menu");
    EXPECT_EQ(menu->GetValidMessage(), std::nullopt);

    Platform::CObject& bare = world.CreateObject("Bare");
    CRecordingMenu* withoutGroup = bare.AddComponent<CRecordingMenu>();
    // This strategy needs a canvas group, which the bare object lacks.
    withoutGroup->strategies.push_back(std::make_shared<VelmoEngine::CMenuStrategyBlend>());
    EXPECT_EQ(withoutGroup->GetValidMessage(), "Na menu není CCanvasGroup");
    // Validate repairs what it can: it adds the missing group, after which the message is gone.
    withoutGroup->Validate();
    EXPECT_NE(bare.GetComponent<Platform::CCanvasGroup>(), nullptr);
    EXPECT_EQ(withoutGroup->GetValidMessage(), std::nullopt);

    // Put in front, so the null entry is the first problem met. Validate then has to return with
    // that entry still in the list.
    withoutGroup->strategies.insert(withoutGroup->strategies.begin(), nullptr);
    EXPECT_EQ(withoutGroup->GetValidMessage(), "Strategie je null");
    withoutGroup->Validate();
}

TEST_F(MenuBaseTest, EnginePartsFollowTheirMenu)
{
    CRecordingMenu* menu = AddSceneMenu(1, "Menu", 1, 1);
    Platform::CObject& buttonObject = world.CreateObject("Close", &menu->Object());
    buttonObject.AddComponent<VelmoEngine::CMenuAutoDisableButton>();
    Platform::CClickable* button = buttonObject.AddComponent<Platform::CClickable>();
    // Takes the button out of the menu's own locking, so the changes seen below are the work of
    // CMenuAutoDisableButton.
    buttonObject.AddComponent<VelmoEngine::CUiSubmenuSkipAutoInteractableButtonBehaviour>();
    Platform::CObject& decoration = world.CreateObject("Decoration", &menu->Object());
    decoration.AddComponent<VelmoEngine::CUiMenuAutoDisableObject>();
    Platform::CObject& list = world.CreateObject("List", &menu->Object());
    auto* layout = list.AddComponent<Platform::CVerticalLayoutGroup>();
    list.AddComponent<VelmoEngine::CUiSubmenuLayout>();
    manager->Init();
    EXPECT_FALSE(decoration.ActiveSelf());
    EXPECT_FALSE(layout->Enabled());

    Open(1);
    EXPECT_FALSE(button->Interactable());
    EXPECT_TRUE(decoration.ActiveSelf());
    EXPECT_TRUE(layout->Enabled());
    Step();
    EXPECT_TRUE(button->Interactable());
    manager->CloseMenu(1);
    EXPECT_FALSE(button->Interactable());
    // Decoration and layout stay on through the closing, whereas the button is locked as soon as
    // it begins.
    EXPECT_TRUE(decoration.ActiveSelf());
    Step();
    EXPECT_TRUE(button->Interactable());
    EXPECT_FALSE(decoration.ActiveSelf());
    EXPECT_FALSE(layout->Enabled());
}

TEST_F(MenuBaseTest, LabelsAreStaticInScaleOnlyWhileTheMenuRests)
{
    CRecordingMenu* menu = AddSceneMenu(1, "Menu", 1, 1);
    // The laidOut flag decides whether the text has been through a layout before the menu sees it;
    // a label without one must not be made static.
    auto addLabel = [&](const std::string& name, bool laidOut)
    {
        auto* label = world.CreateObject(name, &menu->Object()).AddComponent<Platform::CText>();
        label->SetText(name);
        if (laidOut)
            label->Layout();
        return label;
    };
    Platform::CText* title = addLabel("Title", true);
    Platform::CText* neverDrawn = addLabel("NeverDrawn", false);
    Platform::CText* skipped = addLabel("Skipped", true);
    skipped->Object().AddComponent<VelmoEngine::CUiSubmenuSkipAutoStaticScaleTextBehaviour>();
    manager->Init();
    Platform::CText* late = addLabel("Late", true);
    // Init has already run, so the menu is told of this label by hand.
    menu->AddStaticScaleText(late);
    // Matches the resting state of title, so the false expected on opening is the menu's doing.
    late->SetScaleStatic(true);

    // (title, late) at each step; the others are never touched.
    const auto expectHints = [&](bool hint, const char* step)
    {
        EXPECT_EQ(title->IsScaleStatic(), hint) << step;
        EXPECT_EQ(late->IsScaleStatic(), hint) << step;
        EXPECT_FALSE(neverDrawn->IsScaleStatic()) << step;
        EXPECT_FALSE(skipped->IsScaleStatic()) << step;
    };
    Open(1);
    expectHints(false, "opening");
    Step();
    expectHints(true, "opened");
    manager->CloseMenu(1);
    expectHints(false, "closing");
    Step();
    expectHints(true, "closed");
}

TEST_F(MenuBaseTest, SubmenuItemsKeepTheirComponentOffWhileTheMenuIsClosed)
{
    CRecordingMenu* menu = AddSceneMenu(1, "Menu", 1, 1);
    std::vector<Platform::CComponent*> items;
    // The types appear in no parameter and cannot be deduced, hence the explicit operator() calls
    // below. The component is kept for checking, while the part added next to it does the
    // switching.
    auto addItem = [&]<typename Component, typename Part>(const std::string& name)
    {
        Platform::CObject& object = world.CreateObject(name, &menu->Object());
        items.push_back(object.AddComponent<Component>());
        object.AddComponent<Part>();
    };
    addItem.operator()<Platform::CInputField, VelmoEngine::CUiSubmenuInputFieldText>("Input");
    addItem.operator()<Platform::CVerticalLayoutGroup, VelmoEngine::CUiSubmenuLayout>("Layout");
    addItem.operator()<Platform::CMask, VelmoEngine::CUiSubmenuMask>("Mask");
    addItem.operator()<Platform::CRectMask2D, VelmoEngine::CUiSubmenuRect2dMask>("RectMask");
    addItem.operator()<Platform::CScrollRect, VelmoEngine::CUiSubmenuScroll>("Scroll");
    addItem.operator()<Platform::CScrollbar, VelmoEngine::CUiSubmenuScrollBar>("ScrollBar");
    addItem.operator()<Platform::CSlider, VelmoEngine::CUiSubmenuSlider>("Slider");
    addItem.operator()<Platform::CAnimator, VelmoEngine::CUiSubmenuAnimator>("Animator");
    const auto expectEnabled = [&](bool enabled, const char* step)
    {
        for (const Platform::CComponent* item : items)
            EXPECT_EQ(item->Enabled(), enabled) << item->Name() << ", " << step;
    };
    manager->Init();
    expectEnabled(false, "closed");
    Open(1);
    // On from the very start of the opening and, further down, until the closing is over, so the
    // items work during both animations.
    expectEnabled(true, "opening");
    Step();
    manager->CloseMenu(1);
    expectEnabled(true, "closing");
    Step();
    expectEnabled(false, "closed again");
}

TEST_F(MenuBaseTest, DestroyedPartsAreLeftOut)
{
    CRecordingMenu* menu = AddSceneMenu(1, "Menu");
    CRecordingPart* part = AddPart(menu->Object(), "Gone");
    manager->Init();
    world.Destroy(&part->Object());
    Step();
    // Also drops the Init entry of the destroyed part, which the search below would otherwise
    // find.
    log.Clear();
    Open(1);
    manager->CloseMenu(1);
    for (const std::string& call : log.Calls)
        EXPECT_EQ(call.find("part Gone"), std::string::npos) << call;
}
}  // namespace
}  // namespace PexoraTest
