/*
 * Runs the life of a preset around one library tween. Tween stores the callback and has the
 * derived StartTween build the animation, which goes through Configure to get its shared settings.
 * Configure routes the library's completion to Complete, while Stop ends the run without calling
 * back.
 */
#include "engine/presentation/tweens/simple_tween.h"

#include <utility>

#include "engine/presentation/tweens/tweener.h"
#include "platform/tween/tween_manager.h"

namespace VelmoEngine
{
void SimpleTween::Tween(std::function<void()> pOnComplete)
{
    onComplete = std::move(pOnComplete);
    isTweening = true;
    if (Platform::CObject* target = Target())
        m_tween = StartTween(*target);
}

void SimpleTween::SetPause(bool status)
{
    isTweening = !status;
    if (status)
        m_tween.Pause();
    else
        m_tween.Play();
}

void SimpleTween::Complete()
{
    if (ResetOnEnd())
        Reset();
    isTweening = false;
    // The callback is taken out of the member before it runs, so it may call Tween again and the
    // new callback it stores is not wiped.
    if (onComplete)
        std::exchange(onComplete, {})();
}

void SimpleTween::Stop()
{
    isTweening = false;
    m_tween = {};
    if (ResetOnEnd())
        Reset();
    // Kill finds the animation by the target that Configure gave it; with no manager or no target
    // this step is skipped.
    if (Platform::CTweenManager* manager = Platform::CTweenManager::Find())
        if (Platform::CObject* target = Target())
            manager->Kill(target);
}

Platform::CTweenHandle SimpleTween::Configure(Platform::CTweenHandle tween,
                                              std::optional<Platform::EEase> ease, int repeatCount,
                                              bool pingPong)
{
    // With pingPong a repeat is two runs, so 3 becomes 6 Yoyo loops and -1 becomes -2, still below
    // zero and endless. The completion handler holds a raw this, so the preset must outlive its
    // tween.
    tween.SetDelay(Delay())
        .SetLoops((pingPong ? 2 : 1) * repeatCount,
                  pingPong ? Platform::ELoopType::Yoyo : Platform::ELoopType::Restart)
        .SetUnscaled(IgnoreTimescale())
        .SetTarget(Target())
        .OnComplete([this] { Complete(); });
    if (ease)
        tween.SetEase(*ease);
    return tween;
}
}  // namespace VelmoEngine
