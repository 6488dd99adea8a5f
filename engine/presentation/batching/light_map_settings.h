#pragma once

#include <optional>

#include "platform/object/component.h"

namespace VelmoEngine
{
// Shows its object and lifts it to its own height for a lightmap bake, then puts it back.
class CLightMapSettings : public Platform::CComponent
{
public:
    // yCounter picks the height when automaticSetYValue is on. The state before the first call
    // is kept until Revert.
    void SetState(int yCounter);
    void Revert();

    float yValue = 0.0f;  // [Units: wu]
    bool automaticSetYValue = true;

private:
    std::optional<float> prevPositionY;
    std::optional<bool> prevActive;
};
}  // namespace VelmoEngine
