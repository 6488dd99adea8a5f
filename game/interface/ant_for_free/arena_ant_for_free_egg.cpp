/*
 * Shows and hides the egg through one tween slot: Show and TryHide each kill the tween in it
 * before they start their own. The state flag changes at once, while the animation follows, and a
 * tap reaches the controller only while the flag is set.
 */
#include "game/interface/ant_for_free/arena_ant_for_free_egg.h"

#include "game/interface/ant_for_free/arena_ant_for_free_controller.h"
#include "platform/object/object.h"
#include "platform/object/transform.h"
#include "platform/tween/tween_manager.h"

namespace Pexora
{
void CArenaAntForFreeEgg::Init(CArenaAntForFreeController& owner, Platform::CPhysicsWorld* physics)
{
    controller = &owner;
    InitTapCollider(physics, kColliderRadius);
    collider.SetEnabled(false);
    Object().SetActive(false);
}

void CArenaAntForFreeEgg::Show()
{
    if (isActive)
        return;
    isActive = true;
    // Stops a shrink that is still running; its completion would otherwise switch the object off
    // under the egg just shown.
    tween.Kill();
    collider.SetEnabled(true);
    Object().SetActive(true);
    Platform::CTransform& transform = Transform();
    transform.SetLocalScale(glm::vec3(0.0f));
    Platform::CTweenManager& tweens = Platform::CTweenManager::Current();
    // After growing, the scale swings between 1 and 1.2 in legs of 0.5 s; 10000 of them last about
    // 83 minutes.
    tween = tweens.Sequence()
                .Append(tweens.LocalScale(transform, glm::vec3(1.0f), kShowSeconds))
                .Append(tweens.LocalScale(transform, glm::vec3(kPulseScale), kPulseSeconds)
                            .SetLoops(kPulseLoops, Platform::ELoopType::Yoyo))
                .SetLink(LifeToken());
}

bool CArenaAntForFreeEgg::TryHide()
{
    if (!isActive)
        return false;
    isActive = false;
    // Taps end here, while the object stays active for the second the shrink takes and is switched
    // off by the tween's completion.
    collider.SetEnabled(false);
    tween.Kill();
    Platform::CObject* self = &Object();
    tween = Platform::CTweenManager::Current()
                .LocalScale(Transform(), glm::vec3(0.0f), kHideSeconds)
                .OnComplete([self] { self->SetActive(false); })
                .SetLink(LifeToken());
    return true;
}

void CArenaAntForFreeEgg::OnPointerClick()
{
    if (isActive && controller != nullptr)
        controller->TryOpenMenu();
}
}  // namespace Pexora
