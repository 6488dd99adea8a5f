#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/routines/routine.h"

namespace Platform
{
class CComponent;
}

namespace VelmoEngine
{
// Plays a show or hide animation on a group of animated elements and calls back once none of them
// is still playing. The caller keeps the waiting routine's handle, so that a new animation
// replaces the one still waiting.
class CMenuAnimator
{
public:
    class IAnimatedElement
    {
    public:
        virtual ~IAnimatedElement() = default;
        // Still animating.
        virtual bool IsActive() const = 0;
        // Routines the element needs run on pCoroutineTarget.
        virtual void Show(Platform::CComponent& pCoroutineTarget, const std::string& pAnim,
                          std::optional<float> pNomralizedTime) = 0;
        virtual void Hide(Platform::CComponent& pCoroutineTarget, const std::string& pAnim) = 0;
        virtual void Stop() = 0;
    };

    using Elements = std::vector<IAnimatedElement*>;

    // Shows (pPositive) or hides every element, then waits on pCoroutineMono for all of them to end
    // and calls pOnEnd; a previous wait in pCurrentCoroutine is dropped, its pOnEnd never called.
    static void PlayAnim(Platform::CRoutineHandle& pCurrentCoroutine, Platform::CComponent& pCoroutineMono,
                         const std::function<void()>& pOnStart, std::function<void()> pOnEnd,
                         const Elements& pAnims, bool pPositive, const std::string& pAnim,
                         std::optional<float> pNormalizedTime = std::nullopt);
    // Stops every element and the wait, without calling its pOnEnd.
    static void StopAnim(Platform::CRoutineHandle& pCurrentCoroutine, Platform::CComponent& pCoroutineMono,
                         const Elements& pAnims);
    static bool IsAnimPlaying(const Elements& pAnims);

private:
    static Platform::CRoutine DoPlayAnim(std::function<void()> pOnEnd, Elements pAnims);
};
}  // namespace VelmoEngine
