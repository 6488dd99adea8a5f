#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/object/world.h"
#include "platform/tween/tween_manager.h"

namespace PexoraTest
{
// A world with one float to tween and a list of what happened, stepped in quarter seconds.
class TweenTest : public ::testing::Test
{
protected:
    static constexpr double kFrameSeconds = 0.25;

    Platform::CWorld world;
    Platform::CTweenManager& tweens = Platform::CTweenManager::Current();
    float value = 0.0f;
    std::vector<std::string> events;

    // A linear tween of value, so the expected numbers are plain fractions.
    Platform::CTweenHandle ValueTo(float end, float durationSeconds)
    {
        return tweens.To([this] { return value; }, [this](float v) { value = v; }, end, durationSeconds)
            .SetEase(Platform::EEase::Linear);
    }
    Platform::CTweenCallback Record(std::string event)
    {
        return [this, event = std::move(event)] { events.push_back(event); };
    }
    void Frames(int count, double seconds = kFrameSeconds)
    {
        for (int i = 0; i < count; ++i)
            world.Step(seconds);
    }
};
}  // namespace PexoraTest
