#pragma once

namespace VelmoEngine
{
// Marker of a caller's own data: passed with a play request and handed back with its success
// callback and OnRewardedAdFinished.
class ICustomAdData
{
public:
    virtual ~ICustomAdData() = default;
};
}  // namespace VelmoEngine
