/*
 * Flies one sprite through three timed phases, pop, stay and move, and hides it at the end. Init
 * must run before the first Refresh, as it takes the image and the depth that later positions use.
 * Refresh draws the flight's random values and activates the object; UpdateParticle then derives
 * the phase from the time elapsed since that start, so no phase is stored. The times passed to
 * Refresh, UpdateParticle and SetForceBlendOutTime must come from the same clock.
 */
#include "engine/presentation/particles/ui_sheet_particle.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/foundation/core/math.h"
#include "platform/core/perlin_noise.h"
#include "platform/core/random.h"
#include "platform/object/object.h"

namespace VelmoEngine
{
namespace
{
constexpr float kMinDirectionLength = 0.00001f;
constexpr float kPerlinStartRange = 1000.0f;
// Alpha changes smaller than this are not written. [Limit: 0..1]
constexpr float kAlphaWriteStep = 0.01f;

// The -1 of an empty set lets Evaluate return 0 without indexing. Popping without popScaleCurves
// thus gives scale 0, and moving without moveSpeedCurves leaves the particle at its resting point.
int DrawCurve(const std::vector<Platform::CCurve>& set)
{
    return set.empty() ? -1 : Platform::CRandom::Shared().Range(0, static_cast<int>(set.size()));
}

// A curve of an empty set reads 0, as a curve without keys does.
float Evaluate(const std::vector<Platform::CCurve>& set, int index, float t)
{
    return index < 0 ? 0.0f : set[static_cast<size_t>(index)].Evaluate(t);
}

glm::vec3 DirectionOrZero(const glm::vec3& from, const glm::vec3& to)
{
    const glm::vec3 delta = to - from;
    const float length = glm::length(delta);
    return length > kMinDirectionLength ? delta / length : glm::vec3(0.0f);
}

glm::quat RotationAboutViewAxis(float degrees)
{
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f));
}
}  // namespace

float SMinMax::Value() const
{
    return Platform::CRandom::Shared().Range(Min, Max);
}

void CUiSheetParticle::Init()
{
    if (isInited)
        return;
    isInited = true;
    image = Object().GetComponentInChildren<CUiSheetImage>(true);
    // Read once and reused for the start, the resting point and the target, so the flight stays in
    // one plane even if the target lies at another depth.
    worldSpaceZ = Transform().Position().z;
    UpdateUvs(0.0f);
}

void CUiSheetParticle::Refresh(float pStartTime, const glm::vec3& pStart, Platform::CTransform* pTarget,
                               float pScreenSizeMod)
{
    Transform().SetLocalPosition(glm::vec3(0.0f));
    startTime = pStartTime;
    start = currentPos = {pStart.x, pStart.y, worldSpaceZ};
    Transform().SetPosition(start);
    // Cleared before the SetAlpha below, which would otherwise apply the previous flight's fade.
    forcedBlendOutTimeDuration = -1.0f;

    // Without a target the particle flies back to where it started.
    targetObject = pTarget != nullptr ? &pTarget->Object() : nullptr;
    lastKnownTargetPos = pTarget != nullptr ? pTarget->Position() : start;
    lastKnownTargetPos.z = worldSpaceZ;

    // A larger modifier makes the flight slower: 0.5 s drawn with a modifier of 2 becomes 1 s.
    popDuration = settings.popDurationMinMax.Value() * moveSpeedMod;
    stayDuration = settings.stayTimeMinMax.Value() * moveSpeedMod;
    moveDuration = settings.moveDurationMinMax.Value() * moveSpeedMod;

    const float distance = settings.stayDistanceMinMax.Value() * pScreenSizeMod;
    // Only the direction of the random point is used; its length is divided out, so the distance
    // comes from the settings and the screen factor. A drawn 100 with a pScreenSizeMod of 0.5
    // rests 50 world units away.
    const glm::vec2 circle = Platform::CRandom::Shared().InsideUnitCircle();
    const float circleLength = glm::length(circle);
    const glm::vec2 direction = circleLength > kMinDirectionLength ? circle / circleLength : glm::vec2(0.0f);
    stayPos = {start.x + distance * direction.x, start.y + distance * direction.y, worldSpaceZ};

    popCurve = DrawCurve(settings.popMoveSpeedCurves);
    popScaleCurve = DrawCurve(settings.popScaleCurves);
    popAlphaCurve = DrawCurve(settings.popAlphaCurves);
    popPerlinCurve = DrawCurve(settings.popPerlinCurves);
    stayPerlinCurve = DrawCurve(settings.stayPerlinCurves);
    moveCurve = DrawCurve(settings.moveSpeedCurves);
    moveScaleCurve = DrawCurve(settings.moveScaleCurves);
    movePerlinCurve = DrawCurve(settings.movePerlinCurves);
    popTargetRotation = settings.popTargetRotationMinMax.Value();
    initialRotation = settings.initialRotationMinMax.Value();

    randomPerlinStart = Platform::CRandom::Shared().Range(-kPerlinStartRange, kPerlinStartRange);
    perlinStartValue = {2.0f * Platform::PerlinNoise(randomPerlinStart, 0.0f) - 1.0f,
                        2.0f * Platform::PerlinNoise(0.0f, randomPerlinStart) - 1.0f};

    // glm takes w first, so this is the identity: a reused particle drops the heading of its last
    // flight.
    if (CUiSheetImage* sheet = image.Get())
        sheet->Transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Shifts the column UpdateUvs picks, so particles started together need not show the same
    // frame.
    randomOffset = Platform::CRandom::Shared().Range(0, std::max(settings.columns, 1));
    SetAlpha(0.0f, pStartTime);
    Object().SetActive(true);
}

bool CUiSheetParticle::UpdateParticle(float pCurrentTime, float pDeltaTime)
{
    const float elapsed = pCurrentTime - startTime;
    CUiSheetImage* sheet = image.Get();

    if (settings.useLookat && sheet != nullptr)
    {
        // The clamp keeps a long frame from overshooting: a lerpSpeed of 5 over 0.02 s goes a
        // tenth of the way, over 0.5 s all of it. targetMoveDir is still the one set by the
        // previous update.
        currentMoveDir =
            glm::mix(currentMoveDir, targetMoveDir, CMath::Clamp01(settings.lerpSpeed * pDeltaTime));
        const bool hasHeading = glm::length(currentMoveDir) > kMinDirectionLength;
        // Angle 0 points up and positive angles turn left: direction (1, 0) gives atan2(-1, 0),
        // which is -90 degrees.
        const float heading =
            hasHeading ? glm::degrees(std::atan2(-currentMoveDir.x, currentMoveDir.y)) : 0.0f;
        sheet->Transform().SetRotation(RotationAboutViewAxis(heading));
    }
    if (settings.updateUvs)
        UpdateUvs(pCurrentTime);

    if (elapsed < popDuration)
    {
        targetMoveDir = DirectionOrZero(start, stayPos);
        // Once elapsed is at least 0, a popDuration of 0 skips this branch, so the division never
        // meets a zero.
        const float p = CMath::Clamp01(elapsed / popDuration);
        currentPos =
            glm::mix(start, stayPos, CMath::Clamp01(Evaluate(settings.popMoveSpeedCurves, popCurve, p)));
        SetScale(CMath::Clamp01(Evaluate(settings.popScaleCurves, popScaleCurve, p)));
        SetAlpha(CMath::Clamp01(Evaluate(settings.popAlphaCurves, popAlphaCurve, p)), pCurrentTime);
        Transform().SetPosition(currentPos);
        Transform().SetLocalRotation(RotationAboutViewAxis(glm::mix(initialRotation, popTargetRotation, p)));
        UpdatePerlin(elapsed, Evaluate(settings.popPerlinCurves, popPerlinCurve, p), settings.popPerlinSpeed,
                     settings.popPerlinMagnitude);
    }
    else if (elapsed < popDuration + stayDuration)
    {
        // Written on each update though constant, since SetAlpha is also where a forced fade takes
        // effect. Position and scale stay as the last pop update left them.
        SetAlpha(1.0f, pCurrentTime);
        // The stay wobble runs on the move's duration, as the designers tuned it.
        const float t = moveDuration > 0.0f ? (elapsed - popDuration) / moveDuration : 0.0f;
        UpdatePerlin(elapsed, Evaluate(settings.stayPerlinCurves, stayPerlinCurve, t),
                     settings.stayPerlinSpeed, settings.stayPerlinMagnitude);
    }
    else if (elapsed < popDuration + stayDuration + moveDuration)
    {
        if (const Platform::CObject* target = targetObject.Get())
        {
            // Read on each update to follow a moving target; once the target is gone, the flight
            // goes on to the last position read.
            lastKnownTargetPos = target->Transform().Position();
            lastKnownTargetPos.z = worldSpaceZ;
        }
        targetMoveDir = DirectionOrZero(stayPos, lastKnownTargetPos);
        const float p = CMath::Clamp01((elapsed - popDuration - stayDuration) / moveDuration);
        SetScale(CMath::Clamp01(Evaluate(settings.moveScaleCurves, moveScaleCurve, p)));
        // Interpolated from the fixed resting point, not from the last position, so a curve value
        // of 1 lands on the target wherever it has moved.
        currentPos = glm::mix(stayPos, lastKnownTargetPos,
                              CMath::Clamp01(Evaluate(settings.moveSpeedCurves, moveCurve, p)));
        Transform().SetPosition(currentPos);
        SetAlpha(1.0f, pCurrentTime);
        UpdatePerlin(elapsed, Evaluate(settings.movePerlinCurves, movePerlinCurve, p),
                     settings.movePerlinSpeed, settings.movePerlinMagnitude);
    }

    const bool flightOver = elapsed >= popDuration + stayDuration + moveDuration;
    // A blend-out of duration 0 is over at the next update, without SetAlpha dividing by it. A
    // flight that finishes sooner does not wait for its fade.
    const bool blendedOut = forcedBlendOutTimeDuration >= 0.0f &&
                            pCurrentTime - forcedBlendOutStartTime >= forcedBlendOutTimeDuration;
    if (!flightOver && !blendedOut)
        return true;
    Object().SetActive(false);
    return false;
}

void CUiSheetParticle::SetSprite(uint32_t sprite, bool pSetNativeSize)
{
    if (!image)
        image = Object().GetComponentInChildren<CUiSheetImage>(true);
    CUiSheetImage* sheet = image.Get();
    if (sheet == nullptr)
        return;
    sheet->SetSprite(sprite);
    if (pSetNativeSize)
        sheet->SetNativeSize();
    // Forgetting the column makes UpdateUvs write the coordinates again even when it picks the
    // same one.
    currentColum = -1;
    UpdateUvs(0.0f);
}

void CUiSheetParticle::SetForceBlendOutTime(float duration, float currentTime)
{
    forcedBlendOutTimeDuration = duration;
    forcedBlendOutStartTime = currentTime;
}

void CUiSheetParticle::UpdateUvs(float time)
{
    CUiSheetImage* sheet = image.Get();
    if (sheet == nullptr)
        return;
    if (settings.useAtlas)
    {
        // Our texture coordinates already run over the sprite alone, wherever the atlas put it.
        if (!sheet->Uvs())
            sheet->SetUvs(
                {glm::vec2(0.0f, 0.0f), glm::vec2(0.0f, 1.0f), glm::vec2(1.0f, 1.0f), glm::vec2(1.0f, 0.0f)});
        return;
    }
    const int columns = std::max(settings.columns, 1);
    const float fraction = time - std::floor(time);
    // With 8 columns, 30 fps and an offset of 3, time 2.25 gives (ceil(7.5) + 3) % 8 = 3.
    const int column =
        (static_cast<int>(std::ceil(fraction * static_cast<float>(settings.fps))) + randomOffset) % columns;
    if (column == currentColum)
        return;
    currentColum = column;
    const float u = 1.0f / static_cast<float>(columns);
    const float v = 1.0f / static_cast<float>(std::max(settings.rows, 1));
    // Column 3 of 8 starts at 0.375; row 2 of 4 covers 0.25 to 0.5.
    const float left = static_cast<float>(column) * u;
    const float bottom = static_cast<float>(settings.rowToDisplay - 1) * v;
    sheet->SetUvs({glm::vec2(left, bottom), glm::vec2(left, bottom + v), glm::vec2(left + u, bottom + v),
                   glm::vec2(left + u, bottom)});
}

// The wobble moves the image inside the particle, so an image on the particle's own object stays put.
void CUiSheetParticle::UpdatePerlin(float elapsed, float mod, float speed, float magnitude)
{
    CUiSheetImage* sheet = image.Get();
    if (sheet == nullptr || &sheet->Object() == &Object())
        return;
    if (!settings.usePerlin)
    {
        sheet->Transform().SetLocalPosition(glm::vec3(0.0f));
        return;
    }
    const float t = elapsed * speed + randomPerlinStart;
    sheet->Transform().SetLocalPosition(
        {(Platform::PerlinNoise(t, 0.0f) - perlinStartValue.x) * mod * magnitude,
         (Platform::PerlinNoise(0.0f, t) - perlinStartValue.y) * mod * magnitude, 0.0f});
}

void CUiSheetParticle::SetAlpha(float alpha, float now)
{
    // A running fade replaces the requested alpha instead of multiplying it: started at 10 for 0.5
    // s, it gives (10.5 - 10.2) / 0.5 = 0.6 at 10.2.
    if (forcedBlendOutTimeDuration > 0.0f)
        alpha = CMath::Clamp01((forcedBlendOutStartTime + forcedBlendOutTimeDuration - now) /
                               forcedBlendOutTimeDuration);
    CUiSheetImage* sheet = image.Get();
    // Compared with the last written alpha, so slow changes add up until they are large enough to
    // write.
    if (sheet == nullptr || std::fabs(alpha - currentAlpha) < kAlphaWriteStep)
        return;
    currentAlpha = alpha;
    glm::vec4 color = sheet->Color();
    color.a = alpha;
    sheet->SetColor(color);
}

void CUiSheetParticle::SetScale(float scale)
{
    Transform().SetLocalScale(glm::vec3(scale));
}
}  // namespace VelmoEngine
