#include "engine/presentation/tweens/tweener.h"

#include <utility>

#include "platform/core/format.h"
#include "platform/core/log.h"

namespace VelmoEngine
{
void CTweener::Tween(std::function<void()> onComplete)
{
    Tween(tween, std::move(onComplete));
}

void CTweener::Tween(Platform::CObject* /*target*/, const std::shared_ptr<const CTween>& pTween,
                     std::function<void()> onComplete)
{
    Tween(pTween, std::move(onComplete));
}

void CTweener::Tween(const std::shared_ptr<const CTween>& pTween, std::function<void()> onComplete)
{
    if (pTween == nullptr)
    {
        Platform::CLog::Error(Platform::Format("Tweener {0} has no tween to play", Name()), &Object());
        return;
    }
    Stop();
    SInstance& instance = tweenInstanceDictionary[pTween.get()];
    if (instance.Copy == nullptr)
    {
        instance.Asset = pTween;
        instance.Copy = pTween->Clone();
        instance.Copy->Init(*this);
    }
    actualTween = instance.Copy.get();
    actualTween->Tween(std::move(onComplete));
}

void CTweener::Stop()
{
    // A paused preset is stopped too, so that the object is put back and the next start does not
    // take the paused value for its original one.
    if (actualTween != nullptr && (actualTween->IsTweening() || actualTween->IsPaused()))
        actualTween->Stop();
}

void CTweener::SetPause(bool state)
{
    if (actualTween != nullptr)
        actualTween->SetPause(state);
}

void CTweener::OnMenuOpenStart()
{
    if (pauseTweenWhenMenuCloses)
        SetPause(false);
}

void CTweener::OnMenuCloseEnd()
{
    if (pauseTweenWhenMenuCloses)
        SetPause(true);
}

// The designer settings are filled in after the component is added, so its creation counts from
// its first frame.
void CTweener::OnBegin()
{
    AutoPlay();
}

void CTweener::OnActivate()
{
    AutoPlay();
}

void CTweener::AutoPlay()
{
    if (autoActive && tween != nullptr)
        Tween();
}
}  // namespace VelmoEngine
