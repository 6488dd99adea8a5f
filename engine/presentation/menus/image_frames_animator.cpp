#include "engine/presentation/menus/image_frames_animator.h"

namespace VelmoEngine
{
void CImageFramesAnimator::StartAnimate()
{
    if (isRunning || frameCount <= 0)
        return;
    currentFrame = 0;
    isRunning = true;
    // A routine stopped in this frame has not seen it yet; it must not run beside the new one.
    StopRoutine(routine);
    routine = StartRoutine(Animate());
}

void CImageFramesAnimator::OnBegin()
{
    frameCount = static_cast<int>(frames.size());
    framesTime.clear();
    for (const SFrameTime& info : frameInfo)
        framesTime[info.frameId] = info.frameTime;
    afterFirstStart = true;
    if (animateOnStart)
        StartAnimate();
}

// Shown again: the animation starts over.
void CImageFramesAnimator::OnActivate()
{
    if (!afterFirstStart)
        return;
    currentFrame = 0;
    StartAnimate();
}

Platform::CRoutine CImageFramesAnimator::Animate()
{
    while (isRunning)
    {
        if (Platform::CImage* target = image.Get())
            target->SetSprite(frames[static_cast<size_t>(currentFrame)]);
        const auto custom = framesTime.find(currentFrame);
        const double seconds = custom != framesTime.end() ? custom->second : frameDefaultTime;
        co_await Platform::Wait(seconds);
        currentFrame = (currentFrame + 1) % frameCount;
    }
}
}  // namespace VelmoEngine
