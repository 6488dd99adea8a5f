#include "game/interface/ant_for_free/arena_ant_for_free_egg.h"

#include "game/interface/ant_for_free/arena_ant_for_free_controller.h"
#include "game/model/input/layer.h"
#include "platform/object/object.h"
#include "platform/object/transform.h"
#include "platform/physics/physics_world.h"
#include "platform/tween/tween_manager.h"

namespace Pexora
{
void CArenaAntForFreeEgg::Init(CArenaAntForFreeController& owner, Platform::CPhysicsWorld* physics)
{
    controller = &owner;
    Object().SetLayer(CLayer::Grid);
    eggCollider.SetOwner(&Object());
    eggCollider.SetLayer(CLayer::Grid);
    eggCollider.SetSphere(glm::vec3(0.0f), kColliderRadius);
    eggCollider.SetEnabled(false);
    physicsWorld = physics;
    if (physicsWorld != nullptr)
        physicsWorld->Add(eggCollider);
    Object().SetActive(false);
}

void CArenaAntForFreeEgg::Release()
{
    KillTweens();
    if (physicsWorld != nullptr)
        physicsWorld->Remove(eggCollider);
    physicsWorld = nullptr;
}

void CArenaAntForFreeEgg::KillTweens()
{
    tween.Kill();
}

void CArenaAntForFreeEgg::Show()
{
    if (isActive)
        return;
    isActive = true;
    KillTweens();
    eggCollider.SetEnabled(true);
    Object().SetActive(true);
    Platform::CTransform& transform = Transform();
    transform.SetLocalScale(glm::vec3(0.0f));
    Platform::CTweenManager& tweens = Platform::CTweenManager::Current();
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
    eggCollider.SetEnabled(false);
    KillTweens();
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
