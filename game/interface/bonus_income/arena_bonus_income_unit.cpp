/*
 * Moves a tappable unit across the arena and reports back to its controller. Init leaves it
 * hidden, Run starts the flight and Tick moves it. A tap stops it in place and opens the menu, and
 * both Hide and the end of the path lead to Deactivate.
 */
#include "game/interface/bonus_income/arena_bonus_income_unit.h"

#include "game/interface/bonus_income/arena_bonus_income_controller.h"
#include "platform/object/object.h"
#include "platform/object/transform.h"
#include "platform/object/world.h"
#include "platform/tween/tween_manager.h"

namespace Pexora
{
void CArenaBonusIncomeUnit::Init(CArenaBonusIncomeController& owner, Platform::CPhysicsWorld* physics)
{
    controller = &owner;
    InitTapCollider(physics, kColliderRadius);
    // Switched off directly, because SetActive(false) would already call the controller's
    // OnUnitDeactivates.
    SetEnabled(false);
    Object().SetActive(false);
}

void CArenaBonusIncomeUnit::SetActive(bool state)
{
    // A pop still running from Hide would go on scaling the unit.
    tween.Kill();
    SetEnabled(state);
    Object().SetActive(state);
    if (state)
    {
        Transform().SetLocalScale(glm::vec3(1.0f));
        Transform().SetPosition(startPosition);
    }
    else if (controller != nullptr)
        controller->OnUnitDeactivates();
}

void CArenaBonusIncomeUnit::Tick()
{
    if (clicked)
        return;
    // Only x is compared, so the path must run towards larger x; the default 24 wu at 2 wu/s take
    // about 12 seconds.
    if (Transform().Position().x > endPosition.x)
    {
        Deactivate();
        return;
    }
    Transform().SetPosition(Transform().Position() +
                            moveSpeed * static_cast<float>(World().Clock().DeltaTime()));
}

void CArenaBonusIncomeUnit::OnPointerClick()
{
    if (clicked || !Enabled() || controller == nullptr)
        return;
    clicked = true;
    controller->OpenMenu();
}

void CArenaBonusIncomeUnit::Hide()
{
    if (!Object().ActiveSelf())
        return;
    Platform::CTweenManager& tweens = Platform::CTweenManager::Current();
    tween = tweens.Sequence()
                .Append(tweens.LocalScale(Transform(), glm::vec3(kPopScale), kPopSeconds))
                .Append(tweens.LocalScale(Transform(), glm::vec3(0.0f), kShrinkSeconds))
                .AppendCallback([this] { Deactivate(); })
                .SetLink(LifeToken());
}

void CArenaBonusIncomeUnit::Deactivate()
{
    SetActive(false);
    // Cleared after SetActive, so IsClicked() still tells of the tap while OnUnitDeactivates runs.
    clicked = false;
}
}  // namespace Pexora
