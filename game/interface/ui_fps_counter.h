#pragma once

#include <array>

#include "engine/presentation/widgets/ui_text.h"
#include "platform/object/component.h"

namespace Pexora
{
// The frame rate over the target rate ("58/60"), smoothed, for testers' builds.
class CUiFpsCounter : public Platform::CComponent
{
public:
    // Share of a new frame time in the smoothed one.
    static constexpr float kSmoothing = 0.1f;
    // Frames between two new rates.
    static constexpr uint64_t kUpdateFrames = 10;
    // A smaller change of the rate is not shown. [Units: frames per second]
    static constexpr float kShownChange = 0.5f;

    // Designer data: the label, bound from the layout.
    VelmoEngine::CUiText label;

    float CurrentValue() const { return currentValue; }

protected:
    void OnCreate() override { label.Init(); }
    void Tick() override;

private:
    void Show(float rate);

    float currentValue = 0.0f;
    float delta = 0.0f;
    // "2147483647/-2147483648" and the terminator fit; reused so showing allocates nothing.
    std::array<char, 32> buffer{};
};
}  // namespace Pexora
