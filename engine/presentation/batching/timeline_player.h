#pragma once

namespace VelmoEngine
{
// A component that plays a timeline on its object; the bake helpers stop it at its start.
class ITimelinePlayer
{
public:
    virtual ~ITimelinePlayer() = default;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    // [Units: s]
    virtual void SetTime(double time) = 0;
};
}  // namespace VelmoEngine
