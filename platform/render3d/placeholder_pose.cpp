#include "platform/render3d/placeholder_pose.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/animation/animator.h"
#include "platform/object/object.h"
#include "platform/object/transform.h"

namespace Platform
{
namespace
{
constexpr int kIdle = CAnimator::StringToHash("Idle");
constexpr int kMove = CAnimator::StringToHash("Move");
constexpr int kAttack = CAnimator::StringToHash("Attack");
constexpr int kSpecialAttack = CAnimator::StringToHash("SpecialAttack");
constexpr int kDeath = CAnimator::StringToHash("Death");

constexpr float kTau = glm::two_pi<float>();
constexpr float kPi = glm::pi<float>();

// Breathing takes two idle clips, so the ant rests slower than it walks.
constexpr float kBreathsPerClip = 0.5f;
constexpr float kBreathHeight = 0.03f;
// Two steps a walk clip, each lifting the body and rolling it onto the other side.
constexpr float kStepHeight = 0.06f;
constexpr float kStepRoll = 0.14f;
constexpr float kStepYaw = 0.08f;
constexpr float kLungeReach = 0.28f;
constexpr float kLungeDip = 0.25f;
constexpr float kSpecialReach = 0.45f;
constexpr float kSpecialRise = 0.15f;
constexpr float kSpecialRear = 0.55f;
// The ant falls onto its side in the first part of the death clip, about the outer feet.
constexpr float kFallShare = 0.6f;
constexpr float kFallAngle = 0.47f * kPi;
constexpr glm::vec3 kFallPivot{0.4f, 0.0f, 0.0f};

struct SPose
{
    glm::vec3 Offset{0.0f};
    // Pitch about x (the head dips for > 0), yaw about y, roll about z (tips towards +x for < 0).
    glm::vec3 Angles{0.0f};
    glm::vec3 Pivot{0.0f};
};

SPose PoseOf(int state, float time)
{
    const float once = std::clamp(time, 0.0f, 1.0f);
    SPose pose;
    if (state == kIdle)
    {
        pose.Offset.y = kBreathHeight * 0.5f * (1.0f - std::cos(kTau * kBreathsPerClip * time));
    }
    else if (state == kMove)
    {
        const float stride = std::sin(kTau * time);
        pose.Offset.y = kStepHeight * std::abs(stride);
        pose.Angles = {0.0f, kStepYaw * stride, kStepRoll * stride};
    }
    else if (state == kAttack)
    {
        const float reach = std::sin(kPi * once);
        const float lunge = reach * reach;  // eases out of and back into the stance
        pose.Offset.z = kLungeReach * lunge;
        pose.Angles.x = kLungeDip * lunge;
    }
    else if (state == kSpecialAttack)
    {
        // Rears up with the head high in the first half, then lunges down onto the foe.
        const float lunge = std::sin(kPi * once);
        pose.Offset = {0.0f, kSpecialRise * lunge, kSpecialReach * lunge};
        pose.Angles.x = -kSpecialRear * std::sin(kTau * once);
    }
    else if (state == kDeath)
    {
        const float fall = std::min(1.0f, once / kFallShare);
        pose.Angles.z = -kFallAngle * fall * fall;
        pose.Pivot = kFallPivot;
    }
    return pose;
}

// The rotation glm::quat(angles) makes, bit for bit, without the sine and cosine of the angles that
// are zero: most poses turn about one axis or none.
glm::quat RotationOf(const glm::vec3& angles)
{
    glm::vec3 c(1.0f);
    glm::vec3 s(0.0f);
    for (int axis = 0; axis < 3; ++axis)
    {
        const float half = angles[axis] * 0.5f;
        // sin(±0) is ±0 and cos(±0) is 1: the same values the functions give.
        s[axis] = half == 0.0f ? half : std::sin(half);
        c[axis] = half == 0.0f ? 1.0f : std::cos(half);
    }
    return glm::quat(c.x * c.y * c.z + s.x * s.y * s.z, s.x * c.y * c.z - c.x * s.y * s.z,
                     c.x * s.y * c.z + s.x * c.y * s.z, c.x * c.y * s.z - s.x * s.y * c.z);
}
}  // namespace

void CPlaceholderPose::LateTick()
{
    if (m_animator == nullptr)
        m_animator = Object().GetComponentInParent<CAnimator>();
    const SPose pose =
        m_animator != nullptr ? PoseOf(m_animator->CurrentState(), m_animator->NormalizedTime()) : SPose{};
    const glm::quat rotation = RotationOf(pose.Angles);
    Transform().SetLocalRotation(rotation);
    // Turning the zero vector gives +0 whatever the turn: without a pivot the offset alone is the same
    // to the bit, and no quaternion product is worked out.
    const bool pivots = pose.Pivot != glm::vec3(0.0f);
    Transform().SetLocalPosition(pivots ? pose.Offset + pose.Pivot - rotation * pose.Pivot
                                        : pose.Offset + pose.Pivot);
}
}  // namespace Platform
