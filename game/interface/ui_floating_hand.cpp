/*
 * Animates a pooled hand in one of two ways, chosen by whether the command has a target transform.
 * With a target, UpdateObject moves the hand's own rectangle after it while a tween bobs the
 * content inside, so the two movements do not compete. Without one, a looping sequence moves the
 * hand's own rectangle between two points. Taking the hand from the pool resets it and kills its
 * tweens, so Init has to come after OnDequeue.
 */
#include "game/interface/ui_floating_hand.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/foundation/core/extension.h"
#include "game/interface/ui_floating_hand_manager.h"
#include "platform/object/object.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

namespace Pexora
{
void CUiFloatingHand::InitObject(int itemIndex)
{
    CUiFloatingCanvas::InitObject(itemIndex);
    if (content != nullptr)
    {
        positionOrigin = content->AnchoredPosition();
        const glm::vec2 size = content->Size();
        // The far end of the bob, half the size away: a rest position of (10, 20) and a size of
        // 100 by 80 give (-40, 60).
        positionOffset = positionOrigin + glm::vec2(-size.x * 0.5f, size.y * 0.5f);
    }
}

void CUiFloatingHand::Init(CUiFloatingHandManager& owner, const SFloatingHandCommand& handCommand)
{
    // Owner and command are stored first because both calls below read them.
    manager = &owner;
    command = handCommand;
    UpdateRotation();
    SetAnimation();
}

glm::vec2 CUiFloatingHand::TargetCanvasPosition() const
{
    const Platform::CRectTransform& target = *command.TargetTransform;
    // The w of 1 makes the matrix apply its translation as well, so the centre ends up at its
    // place on the canvas.
    const glm::vec4 centre = target.LocalToCanvas() * glm::vec4(target.Rect().Center(), 0.0f, 1.0f);
    return {centre.x, centre.y};
}

void CUiFloatingHand::UpdateRotation()
{
    if (command.Space != EFloatingHandSpace::Screen || command.TargetTransform == nullptr)
        return;
    const Platform::CCanvas* canvas = manager->Canvas();
    if (canvas == nullptr)
        return;
    // Canvas positions run from the centre, the frame the turn-around rule is written for.
    const glm::vec2 position = TargetCanvasPosition();
    const glm::vec2 size = canvas->Size();
    // Only the left and upper edges count. On a canvas of 1000 by 2000 the hand takes a half turn
    // when x is below -300 or y is above 600. Nothing here turns it back; Release restores the
    // rotation.
    if (position.x < -kTurnAroundShare * size.x || position.y > kTurnAroundShare * size.y)
        Transform().SetLocalRotation(glm::angleAxis(glm::pi<float>(), glm::vec3(0.0f, 0.0f, 1.0f)));
}

void CUiFloatingHand::SetAnimation()
{
    // Both animations loop without end, so the previous one stops only when killed.
    sequence.Kill();
    if (content == nullptr)
        return;
    // A bob killed midway leaves the content off its rest position, and the next one would start
    // from there.
    content->SetAnchoredPosition(positionOrigin);
    Platform::CTweenManager& tweens = Platform::CTweenManager::Current();
    Platform::CRectTransform* hand = content;
    // Yoyo plays the move forwards and then backwards, so a full bob takes twice kPointSeconds,
    // 1.2 seconds.
    if (command.TargetTransform != nullptr)
    {
        sequence = tweens
                       .To([hand] { return hand->AnchoredPosition(); },
                           [hand](const glm::vec2& p) { hand->SetAnchoredPosition(p); }, positionOffset,
                           kPointSeconds)
                       .SetEase(Platform::EEase::InOutQuad)
                       .SetLoops(Platform::kInfiniteLoops, Platform::ELoopType::Yoyo)
                       .SetLink(LifeToken());
        return;
    }
    // Both points are converted once, when the sequence is built, so a swipe does not follow later
    // camera movement.
    const glm::vec2 origin = manager->ComputeScreenPosition(command.OriginPosition);
    const glm::vec2 target = manager->ComputeScreenPosition(command.TargetPosition);
    Platform::CRectTransform* self = rectTransform;
    Platform::CCanvasGroup* group = canvasGroup;
    sequence = tweens.Sequence();
    // Each round starts with the callback, which puts the hand back at the origin, invisible,
    // before it fades in, moves and fades out.
    sequence
        .AppendCallback(
            [self, group, origin]
            {
                self->SetAnchoredPosition(origin);
                if (group != nullptr)
                    group->SetAlpha(0.0f);
            })
        .Append(FadeTo(1.0f, kFadeSeconds))
        .Append(tweens
                    .To([self] { return self->AnchoredPosition(); },
                        [self](const glm::vec2& p) { self->SetAnchoredPosition(p); }, target,
                        kSwipeMoveSeconds)
                    .SetEase(Platform::EEase::InOutQuad))
        .Append(FadeTo(0.0f, kFadeSeconds))
        .SetLoops(Platform::kInfiniteLoops, Platform::ELoopType::Restart)
        .SetLink(LifeToken());
}

void CUiFloatingHand::UpdateObject()
{
    // A swiping hand is moved by its sequence; setting its position here would fight that.
    if (command.TargetTransform == nullptr)
        return;
    if (command.Space == EFloatingHandSpace::World)
        rectTransform->SetAnchoredPosition(
            manager->ComputeScreenPosition(command.TargetTransform->Transform().Position()));
    else if (command.Space == EFloatingHandSpace::Screen)
        rectTransform->SetAnchoredPosition(TargetCanvasPosition());
}

Platform::CTweenHandle CUiFloatingHand::FadeTo(float alpha, float seconds)
{
    // A missing group is handled inside the callbacks, so the tween still runs its time and a
    // completion attached to it still comes.
    Platform::CCanvasGroup* group = canvasGroup;
    return Platform::CTweenManager::Current()
        .To([group] { return group != nullptr ? group->Alpha() : 0.0f; },
            [group](float a)
            {
                if (group != nullptr)
                    group->SetAlpha(a);
            },
            alpha, seconds)
        .SetLink(LifeToken());
}

void CUiFloatingHand::SetState(bool state, std::function<void()> onComplete)
{
    // Stops the bob or swipe as well as the fade, so a hand being hidden fades where it stands.
    KillTweens();
    // Hiding at an alpha of 0.05 finishes at once, with onComplete called before this returns; at
    // 0.5 it goes through the fade.
    if (!state && (canvasGroup == nullptr || canvasGroup->Alpha() < kInvisibleAlpha))
    {
        VelmoEngine::CExtension::SetEnableCanvas(canvasGroup, false);
        if (onComplete)
            onComplete();
        return;
    }
    fadeTween = FadeTo(state ? 1.0f : 0.0f, kFadeSeconds)
                    .OnComplete(
                        [this, state, onComplete = std::move(onComplete)]
                        {
                            VelmoEngine::CExtension::SetEnableCanvas(canvasGroup, state);
                            if (onComplete)
                                onComplete();
                        });
}

void CUiFloatingHand::OnDequeue()
{
    // A hand taken again while it fades out starts from its rest pose.
    Release();
    SetState(true, {});
}

void CUiFloatingHand::OnEnqueue()
{
    // The reset waits for the fade to end, as doing it earlier would make a still visible hand
    // jump to its rest pose.
    SetState(false, [this] { Release(); });
}

void CUiFloatingHand::Release()
{
    KillTweens();
    if (content != nullptr)
        content->SetAnchoredPosition(positionOrigin);
    // The identity rotation, w first, which undoes the half turn from UpdateRotation before the
    // hand is used again.
    Transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void CUiFloatingHand::KillTweens()
{
    KillFade();
    sequence.Kill();
}
}  // namespace Pexora
