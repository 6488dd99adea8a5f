#pragma once

#include <string_view>

namespace VelmoEngine
{
// The crash-reporting service as the game sees it.
class CFirebaseCrashlytics
{
public:
    // Crash reports from now on carry the player's id.
    void SetUserId(std::string_view userId);
};
}  // namespace VelmoEngine
