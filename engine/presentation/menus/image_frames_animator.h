#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/object/component.h"
#include "platform/object/life_token.h"
#include "platform/routines/routine.h"
#include "platform/ui/image.h"

namespace VelmoEngine
{
// How long one frame of a frame animation stays.
struct SFrameTime
{
    int frameId = 0;
    float frameTime = 0.0f;  // [Units: s, scaled]
};

// Plays a list of sprites on an image, each for its own time, in a loop.
class CImageFramesAnimator : public Platform::CComponent
{
public:
    static constexpr float kDefaultFrameSeconds = 0.1f;

    // Designer data.
    void SetImage(Platform::CImage* target) { image = target; }
    void SetFrames(std::vector<uint32_t> sprites, std::vector<SFrameTime> times = {},
                   float defaultTime = kDefaultFrameSeconds)
    {
        frames = std::move(sprites);
        frameInfo = std::move(times);
        frameDefaultTime = defaultTime;
    }
    void SetAnimateOnStart(bool value) { animateOnStart = value; }

    bool IsRunning() const { return isRunning; }
    int CurrentFrame() const { return currentFrame; }

    // From frame 0, unless it runs already; nothing without frames.
    void StartAnimate();
    void StopAnimate() { isRunning = false; }

protected:
    void OnBegin() override;
    void OnActivate() override;
    void OnDeactivate() override { isRunning = false; }

private:
    Platform::CRoutine Animate();

    Platform::CHandle<Platform::CImage> image;
    std::vector<uint32_t> frames;
    std::vector<SFrameTime> frameInfo;
    float frameDefaultTime = kDefaultFrameSeconds;
    bool animateOnStart = true;
    std::map<int, float> framesTime;
    bool isRunning = false;
    Platform::CRoutineHandle routine;
    bool afterFirstStart = false;
    int frameCount = 0;
    int currentFrame = 0;
};
}  // namespace VelmoEngine
