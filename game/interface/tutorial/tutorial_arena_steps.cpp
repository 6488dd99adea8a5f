/*
 * Plays the tutorial steps that take place on the arena menu and the wheel. Each Process reads the
 * present state of menu, arena and battle, then either points at a button and listens for the
 * event that ends the step, or waits for a menu to open and runs again. The opening step is the
 * exception: a routine plays the appearance and sets a flag that the frame update turns into the
 * state change.
 */
#include "game/interface/tutorial/tutorial_arena_steps.h"

#include "game/battle/arena/arena.h"
#include "game/battle/arena/arena_level_controller.h"
#include "game/battle/effects/particle_system_manager.h"
#include "game/battle/units/unit_base.h"
#include "game/battle/units/unit_manager.h"
#include "game/interface/arena_wheel/menu_arena_wheel.h"
#include "game/interface/menu_arena.h"
#include "game/interface/menu_manager.h"
#include "game/interface/tutorial/tutorial_controller.h"
#include "game/model/player_data/player_data_manager.h"
#include "platform/object/object.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/rect_transform.h"

namespace Pexora
{
void CTutorialComponentOpening::UpdateComponent()
{
    // Out of the routine, which stops with the step.
    if (appeared)
        ChangeState();
}

void CTutorialComponentOpening::Process()
{
    // Calls the Release override below, so a second run first stops the old routine and restores
    // the units' scale.
    CTutorialComponent::Process();
    CMenuArena* menu = ActiveArenaMenu();
    if (menu == nullptr)
    {
        WaitForMenuOpening(EMenuId::Arena);
        return;
    }
    // Without a view only the highlight is left out; the routine still runs, so the step can end.
    if (Platform::CRectTransform* view = menu->GetArenaView())
        Controller().ShowHighlight(*view, kOffset);
    Controller().StartStepRoutine(Appear());
}

Platform::CRoutine CTutorialComponentOpening::Appear()
{
    // The arena registers its controller when its scene has loaded; the step waits for it.
    auto registered = [this] { return Arena() != nullptr; };
    co_await Platform::WaitUntil(registered);
    CArena& arena = *Arena();
    // Every unit is shrunk before the first wait, so none is seen at full size ahead of its turn.
    // Handles are kept because a unit may be gone by the time its turn comes.
    for (CUnitBase* unit : arena.UnitManager().GetUnits())
    {
        unit->Object().Transform().SetLocalScale(glm::vec3(0.0f));
        units.emplace_back(unit);
    }
    co_await Platform::Wait(kStartSeconds);
    for (const Platform::CHandle<CUnitBase>& handle : units)
    {
        CUnitBase* unit = handle.Get();
        if (unit == nullptr)
            continue;
        Platform::CTransform* transform = &unit->Object().Transform();
        arena.ParticleManager().Spawn(EParticleSystem::BuyUnit, transform->Position());
        // The tween holds a bare transform pointer, so it is linked to the unit's life and ends
        // with it.
        Platform::CTweenManager::Current()
            .To([transform] { return transform->LocalScale(); },
                [transform](const glm::vec3& scale) { transform->SetLocalScale(scale); }, glm::vec3(1.0f),
                kGrowSeconds)
            .SetLink(unit->LifeToken());
        // The pause outlasts the 0.4 second growth, so the last unit has its full size before the
        // step ends. Three units start at 0.4, 0.9 and 1.4 seconds after the shrinking, and the
        // flag is set at 1.9.
        co_await Platform::Wait(kUnitSeconds);
    }
    units.clear();
    appeared = true;
}

void CTutorialComponentOpening::Release()
{
    CTutorialComponent::Release();
    // Stopped before the list is touched, since the routine walks the same list between its waits.
    Controller().StopStepRoutine();
    // An appearance cut short leaves no unit shrunk.
    for (const Platform::CHandle<CUnitBase>& handle : units)
        if (CUnitBase* unit = handle.Get())
            unit->Object().Transform().SetLocalScale(glm::vec3(1.0f));
    units.clear();
    appeared = false;
}

void CTutorialComponentBuyUnit::Process()
{
    CTutorialComponent::Process();
    CMenuArena* menu = ActiveArenaMenu();
    // A running battle is treated like a closed menu: the step waits for the arena menu's next
    // opening.
    if (menu == nullptr || IsBattleActive())
    {
        WaitForMenuOpening(EMenuId::Arena);
        return;
    }
    Platform::CRectTransform* button = menu->GetButtonTransform(type);
    if (button == nullptr)
    {
        Fail("Unknown transform", EMenuId::Arena);
        return;
    }
    PointAt(*button, CTutorialController::kDefaultOffset, *button);
    // Units added for another team leave the step waiting. No owner is passed, so the listener is
    // removed without a life check and the player data must outlive the step.
    Listen(Context().PlayerData->Units().OnUnitAdded,
           [this](SUnit unit)
           {
               if (unit.Team() == ETeam::Player)
                   ChangeState();
           });
}

void CTutorialComponentPlayLevel::Process()
{
    CTutorialComponent::Process();
    CMenuArena* menu = ActiveArenaMenu();
    CArena* arena = Arena();
    if (menu == nullptr || arena == nullptr)
    {
        WaitForMenuOpening(EMenuId::Arena);
        return;
    }
    Platform::CRectTransform* fight = menu->GetButtonFightTransform();
    if (fight == nullptr)
    {
        Fail("Unknown transform", EMenuId::Arena);
        return;
    }
    PointAt(*fight, kOffset, *fight);
    CArenaLevelController& level = arena->LevelController();
    // The level controller is named as owner, so Release skips the removal if it is already gone.
    // The end of a battle also raises this event and is ignored.
    Listen(
        level.OnBattleChanged,
        [this](bool active)
        {
            if (active)
                ChangeState();
        },
        &level);
}

void CTutorialComponentSpinWheel::Process()
{
    CTutorialComponent::Process();
    CMenuManager* menus = Context().Menus;
    CMenuArenaWheel* wheel =
        menus != nullptr ? menus->GetMenu<CMenuArenaWheel>(ToInt(EMenuId::ArenaWheel)) : nullptr;
    if (wheel == nullptr || !wheel->IsActive())
    {
        // The order matters: waiting lifts the highlight, and ProcessArena may then put its own on
        // the Fight button. Both listeners stay active together.
        WaitForMenuOpening(EMenuId::ArenaWheel);
        ProcessArena();
        return;
    }
    Platform::CRectTransform* area = wheel->GetWheelAreaTransform();
    Platform::CRectTransform* claim = wheel->GetButtonClaimTransform();
    if (area == nullptr || claim == nullptr)
    {
        Fail("Unknown transform", EMenuId::ArenaWheel);
        return;
    }
    // With the free claim gone Claim needs an ad, which may fail: then Close must stay reachable too.
    Platform::CRectTransform* whole = wheel->Object().GetComponent<Platform::CRectTransform>();
    // The hand stays on Claim in both cases; only the framed area grows.
    PointAt(wheel->IsFreeClaimTaken() && whole != nullptr ? *whole : *area, kOffset, *claim);
    // The step ends when this wheel menu starts closing, whichever button closed it.
    Listen(
        menus->OnMenuCloseStartCallback,
        [this, wheel](VelmoEngine::CMenuBase& menu)
        {
            if (&menu == wheel)
                ChangeState();
        },
        menus);
}

void CTutorialComponentSpinWheel::ProcessArena()
{
    CMenuArena* menu = ActiveArenaMenu();
    CArena* arena = Arena();
    if (menu == nullptr || arena == nullptr || IsBattleActive())
        return;
    Platform::CRectTransform* fight = menu->GetButtonFightTransform();
    if (fight == nullptr)
    {
        // No retry menu is given, because the listener for the wheel's opening, added by Process,
        // is still in place.
        Fail("Unknown transform", std::nullopt);
        return;
    }
    PointAt(*fight, CTutorialComponentPlayLevel::kOffset, *fight);
    CArenaLevelController& level = arena->LevelController();
    Listen(
        level.OnBattleChanged,
        [this](bool active)
        {
            // The new run finds the battle active, so it lifts the highlight and only waits for
            // the wheel.
            if (active)
                Process();
        },
        &level);
}
}  // namespace Pexora
