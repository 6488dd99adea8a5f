#include "engine/presentation/menus/menu_animator.h"

#include <algorithm>

#include "platform/object/component.h"
#include "platform/object/world.h"

namespace VelmoEngine
{
void CMenuAnimator::PlayAnim(Platform::CRoutineHandle& pCurrentCoroutine,
                             Platform::CComponent& pCoroutineMono, const std::function<void()>& pOnStart,
                             std::function<void()> pOnEnd, const Elements& pAnims, bool pPositive,
                             const std::string& pAnim, std::optional<float> pNormalizedTime)
{
    if (pOnStart)
        pOnStart();
    for (IAnimatedElement* element : pAnims)
    {
        if (pPositive)
            element->Show(pCoroutineMono, pAnim, pNormalizedTime);
        else
            element->Hide(pCoroutineMono, pAnim);
    }
    if (pCurrentCoroutine.Valid())
        pCoroutineMono.StopRoutine(pCurrentCoroutine);
    pCurrentCoroutine = {};
    Elements elements = pAnims;
    const Platform::CRoutineHandle handle =
        pCoroutineMono.StartRoutine(DoPlayAnim(std::move(pOnEnd), std::move(elements)));
    // A wait that ended at once may have started the next animation from its pOnEnd already.
    if (pCoroutineMono.World().IsRoutineRunning(handle))
        pCurrentCoroutine = handle;
}

void CMenuAnimator::StopAnim(Platform::CRoutineHandle& pCurrentCoroutine,
                             Platform::CComponent& pCoroutineMono, const Elements& pAnims)
{
    for (IAnimatedElement* element : pAnims)
        element->Stop();
    if (pCurrentCoroutine.Valid())
        pCoroutineMono.StopRoutine(pCurrentCoroutine);
    pCurrentCoroutine = {};
}

bool CMenuAnimator::IsAnimPlaying(const Elements& pAnims)
{
    return std::any_of(pAnims.begin(), pAnims.end(), [](const IAnimatedElement* e) { return e->IsActive(); });
}

Platform::CRoutine CMenuAnimator::DoPlayAnim(std::function<void()> pOnEnd, Elements pAnims)
{
    for (IAnimatedElement* element : pAnims)
        while (element->IsActive())
            co_await Platform::NextFrame();
    if (pOnEnd)
        pOnEnd();
}
}  // namespace VelmoEngine
