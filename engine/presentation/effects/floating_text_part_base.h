#pragma once

#include <string_view>

#include <glm/vec3.hpp>

#include "engine/presentation/menus/anim_data_setup.h"
#include "platform/object/life_token.h"
#include "platform/tween/curve.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_component.h"

namespace VelmoEngine
{
class CFloatingTextControllerBase;

// One shown floating text: pops out of a world point's place on the screen, flies a parabola
// and fades by its curve. Its flight is drawn once per part, so a reused part flies the same way.
class CFloatingTextPartBase : public Platform::CUiComponent
{
public:
    // Scales the projected screen point, for canvases drawn at a reduced size.
    virtual float Downsample() const { return downsample; }
    // The part id its controller pools it under.
    virtual int Id() const = 0;
    virtual void Init(CFloatingTextControllerBase* pController);

    void Invoke(std::string_view pText, const glm::vec3& pPosition);
    bool IsRunning() const;
    void CustomLateUpdate();
    void SetActive(bool pState);
    static glm::vec3 GetPosOnParabola(float pT, const SAnimData& pData);

    const SAnimData& CurrentAnimData() const { return currentAnimData; }
    double StartTime() const { return startTime; }

    Platform::CCurve alphaAnimCurve;  // alpha over the normalised life
    Platform::CHandle<Platform::CText> text;
    CAnimDataSetup animSetup;
    float downsample = 1.0f;

    // Where a text whose anchor is behind the camera waits, far off the screen. [Units: screen points]
    static constexpr float kOffScreenDistance = 999999.0f;
    // Flight units per canvas unit.
    static constexpr float kFlightScale = 100.0f;

private:
    double Now() const;
    // Puts the part's pivot on the screen point (origin lower left).
    void PlaceAtScreenPoint(const glm::vec2& point);

    CFloatingTextControllerBase* controller = nullptr;
    glm::vec3 targetPos{0.0f};
    SAnimData currentAnimData;
    double startTime = 0.0;  // on the game clock [Units: s]
};
}  // namespace VelmoEngine
