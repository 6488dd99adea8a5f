/*
 * Keeps a list of timed impulses and, late in each frame, writes their clamped sum onto the rest
 * position taken at creation. With no impulse left the object glides back instead. Expired
 * impulses are removed while the offsets are summed, so both the frame update and
 * GetCurrentShakeForce shorten the list.
 */
#include "engine/presentation/effects/camera_shaker_base.h"

#include <glm/common.hpp>

#include "engine/foundation/core/math.h"
#include "engine/presentation/tweens/euler_angles.h"
#include "platform/core/guid.h"
#include "platform/core/random.h"
#include "platform/object/world.h"

namespace VelmoEngine
{
void CCameraShakerBase::OnCreate()
{
    originalPosition = Transform().LocalPosition();
    impulses.reserve(kInitialImpulseCapacity);
}

double CCameraShakerBase::Now() const
{
    return World().Clock().UnscaledTime();
}

std::string CCameraShakerBase::Shake(float pDuration, float pShakeSpeed, float pMagnitude)
{
    SShakeImpulse impulse;
    impulse.Guid = Platform::NewGuid();
    impulse.duration = pDuration;
    impulse.shakeSpeed = pShakeSpeed;
    impulse.magnitude = pMagnitude;
    impulse.randomStart = Platform::CRandom::Shared().Range(-kRandomStartRange, kRandomStartRange);
    impulse.startTime = Now();
    impulses.push_back(impulse);
    return impulse.Guid;
}

void CCameraShakerBase::StopShaker(const std::string& pShaker)
{
    for (size_t i = impulses.size(); i-- > 0;)
        if (impulses[i].Guid == pShaker)
        {
            impulses.erase(impulses.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}

glm::vec2 CCameraShakerBase::SumLiveOffsets()
{
    const double now = Now();
    glm::vec2 sum(0.0f);
    // Running backwards makes the erase harmless to the loop: only entries already visited move
    // down, so none is skipped.
    for (size_t i = impulses.size(); i-- > 0;)
        if (const auto offset = impulses[i].GetOffset(now))
            sum += *offset;
        else
            impulses.erase(impulses.begin() + static_cast<std::ptrdiff_t>(i));
    return sum;
}

glm::vec2 CCameraShakerBase::GetCurrentShakeForce()
{
    return SumLiveOffsets() * glm::vec2(shakeAxsesModificator);
}

void CCameraShakerBase::LateTick()
{
    // In the glide, a frame of 0.02 s covers 10 * 0.02 = 0.2 of the remaining way. From 0.1 s on
    // the share is capped at 1 and the mix gives the rest position itself.
    const auto frameTime = static_cast<float>(World().Clock().UnscaledDeltaTime());
    // Must be read before the sum below, which may empty the list by dropping expired impulses.
    const bool shaking = !impulses.empty();
    // The components of clamp must not be negative, or the lower bound would exceed the upper one.
    const glm::vec3 sum = glm::clamp(glm::vec3(SumLiveOffsets(), 0.0f), -clamp, clamp);

    Platform::CTransform& trans = Transform();
    // Impulses that ran out this frame still write the rest position; the glide starts next frame.
    const glm::vec3 position =
        shaking ? originalPosition + sum
                : glm::mix(trans.LocalPosition(), originalPosition, CMath::Clamp01(kFollowRate * frameTime));
    const glm::vec3 written = position * shakeAxsesModificator;
    trans.SetLocalPosition(written);

    if (shakeRotation)
    {
        glm::vec3 euler = CEulerAngles::FromRotation(trans.LocalRotation());
        // With the default factor of 100, a written x of 0.05 aims at a roll of 5 degrees; only z
        // is changed.
        euler.z = CMath::LerpAngle(euler.z, written.x * rotationModificator, kFollowRate * frameTime);
        trans.SetLocalRotation(CEulerAngles::ToRotation(euler));
    }
}
}  // namespace VelmoEngine
