#pragma once

#include <vector>

#include <glm/vec4.hpp>

#include "engine/presentation/effects/crosshair_part.h"
#include "platform/object/component.h"

namespace VelmoEngine
{
// One crosshair of a crosshair controller: its parts spread apart with the spread value.
class CCrosshairBase : public Platform::CComponent
{
public:
    // The id the controller shows it by.
    virtual int GetCrosshairType() const = 0;
    virtual void SetActiveState(bool pState);

    // Sets the parts up and hides the crosshair.
    void Init();
    void UpdateValues(float pReliativePosition, const glm::vec4& pColor, float pAlpha);
    void SetMinSpread(float pMin) { min = kMinSpreadScale * pMin; }
    float GetSpread() const { return visualSpreadModificator; }
    const glm::vec4& DefaultColor() const { return defaultColor; }

    static constexpr float kMinSpreadScale = 50.0f;

    std::vector<CCrosshairPart*> parts;
    float visualSpreadModificator = 5.0f;
    glm::vec4 defaultColor{1.0f};

private:
    float min = 0.0f;
};
}  // namespace VelmoEngine
