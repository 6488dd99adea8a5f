#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/presentation/particles/ui_sheet_image.h"
#include "platform/object/component.h"
#include "platform/object/life_token.h"
#include "platform/tween/curve.h"

namespace VelmoEngine
{
// A designer range; Value() draws uniformly between its ends.
struct SMinMax
{
    float Min = 0.0f;
    float Max = 0.0f;

    float Value() const;
};

// The designer data of a sheet particle. Curves run over 0..1; one curve of each set is drawn per flight.
struct SUiSheetParticleSettings
{
    // [Units: s]
    SMinMax popDurationMinMax;
    SMinMax stayTimeMinMax;
    SMinMax moveDurationMinMax;
    // Distance of the resting point from the start. [Units: canvas units]
    SMinMax stayDistanceMinMax;
    // About the view axis. [Units: degrees]
    SMinMax initialRotationMinMax;
    SMinMax popTargetRotationMinMax;

    std::vector<Platform::CCurve> popMoveSpeedCurves;
    std::vector<Platform::CCurve> popScaleCurves;
    std::vector<Platform::CCurve> popAlphaCurves;
    std::vector<Platform::CCurve> popPerlinCurves;
    std::vector<Platform::CCurve> stayPerlinCurves;
    std::vector<Platform::CCurve> moveSpeedCurves;
    std::vector<Platform::CCurve> moveScaleCurves;
    std::vector<Platform::CCurve> movePerlinCurves;

    bool usePerlin = false;
    float popPerlinMagnitude = 0.0f;
    float popPerlinSpeed = 0.0f;
    float stayPerlinMagnitude = 0.0f;
    float stayPerlinSpeed = 0.0f;
    float movePerlinMagnitude = 0.0f;
    float movePerlinSpeed = 0.0f;

    // The sprite sheet: columns animated at fps, one row shown (counted from 1, bottom first).
    int columns = 1;
    int rows = 1;
    int rowToDisplay = 1;
    int fps = 30;
    bool updateUvs = true;
    // The sprite is a single picture, not a sheet.
    bool useAtlas = false;

    // Turns the image toward its flight direction, easing by lerpSpeed per second.
    bool useLookat = false;
    float lerpSpeed = 0.01f;
};

// One flying sprite of a sheet particle module. A flight pops out of the start to a random resting point,
// stays there a moment and moves to its target, following the target if it moves; each phase is shaped
// by curves drawn at random for the flight. It draws through the first sheet image on or below it,
// which sits best on a child so that the wobble can move it.
class CUiSheetParticle : public Platform::CComponent
{
public:
    // Designer data.
    void SetSettings(SUiSheetParticleSettings value) { settings = std::move(value); }
    const SUiSheetParticleSettings& Settings() const { return settings; }

    CUiSheetImage* Image() const { return image.Get(); }
    float MoveSpeedMod() const { return moveSpeedMod; }
    const glm::vec3& StayPos() const { return stayPos; }

    // Once: takes its image and the texture coordinates of time 0.
    void Init();
    // Starts a flight from the start point (its z kept at the particle's own) to the target.
    void Refresh(float pStartTime, const glm::vec3& pStart, Platform::CTransform* pTarget,
                 float pScreenSizeMod);
    // False once the flight (or a forced blend-out) is over; the particle has then hidden itself.
    bool UpdateParticle(float pCurrentTime, float pDeltaTime);
    void SetSprite(uint32_t sprite, bool pSetNativeSize);
    // Scales the three phase durations drawn at the next start.
    void SetMoveSpeedMod(float mod) { moveSpeedMod = mod; }
    // Fades out over the duration from now and ends then.
    void SetForceBlendOutTime(float duration, float currentTime);

private:
    void UpdateUvs(float time);
    void UpdatePerlin(float elapsed, float mod, float speed, float magnitude);
    void SetAlpha(float alpha, float now);
    void SetScale(float scale);

    SUiSheetParticleSettings settings;
    Platform::CHandle<CUiSheetImage> image;
    CUiSheetImage::SUvs uvs{};
    int currentColum = -1;
    int randomOffset = 0;
    bool isInited = false;
    float worldSpaceZ = 0.0f;
    float startTime = 0.0f;
    glm::vec3 start{0.0f};
    glm::vec3 stayPos{0.0f};
    glm::vec3 lastKnownTargetPos{0.0f};
    glm::vec3 currentPos{0.0f};
    Platform::CHandle<Platform::CObject> targetObject;
    float popDuration = 0.0f;
    float stayDuration = 0.0f;
    float moveDuration = 0.0f;
    float popTargetRotation = 0.0f;
    float initialRotation = 0.0f;
    // The curves drawn for the flight, as indexes into their sets; -1 for an empty set.
    int popCurve = -1;
    int popScaleCurve = -1;
    int popAlphaCurve = -1;
    int popPerlinCurve = -1;
    int stayPerlinCurve = -1;
    int moveCurve = -1;
    int moveScaleCurve = -1;
    int movePerlinCurve = -1;
    float currentAlpha = 1.0f;
    float randomPerlinStart = 0.0f;
    glm::vec2 perlinStartValue{0.0f};
    glm::vec3 currentMoveDir{0.0f};
    glm::vec3 targetMoveDir{0.0f, 1.0f, 0.0f};
    float forcedBlendOutTimeDuration = -1.0f;  // below 0: none
    float forcedBlendOutStartTime = 0.0f;
    float moveSpeedMod = 1.0f;
};
}  // namespace VelmoEngine
