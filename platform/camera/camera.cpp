/*
 * Converts between world, viewport and screen coordinates for a perspective camera and keeps the
 * process-wide list of active cameras. Matrices, rays and points are worked out on each call from
 * the object's transform and the camera's settings, so there is no cached state to refresh. The
 * screen functions only scale by the screen size and leave the projection to their viewport
 * counterparts.
 */
#include "platform/camera/camera.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/object/transform.h"

namespace Platform
{
namespace
{
std::vector<CCamera*>& ActiveList()
{
    static std::vector<CCamera*> cameras;
    return cameras;
}
}  // namespace

// Hands out the live list: activating or deactivating a camera while looping over it invalidates
// the loop's iterators.
const std::vector<CCamera*>& CCamera::ActiveCameras()
{
    return ActiveList();
}

void CCamera::OnActivate()
{
    ActiveList().push_back(this);
}

void CCamera::OnDeactivate()
{
    std::erase(ActiveList(), this);
}

// Only the address is kept, so a callback object must be removed before it is destroyed.
void CCamera::AddRenderCallbacks(ICameraRenderCallbacks& callbacks)
{
    if (std::find(m_renderCallbacks.begin(), m_renderCallbacks.end(), &callbacks) == m_renderCallbacks.end())
        m_renderCallbacks.push_back(&callbacks);
}

void CCamera::RemoveRenderCallbacks(ICameraRenderCallbacks& callbacks)
{
    std::erase(m_renderCallbacks, &callbacks);
}

glm::mat4 CCamera::ViewMatrix() const
{
    const CTransform& transform = Transform();
    // Built from position and rotation only, so a scale on the object does not distort the view.
    const glm::mat4 cameraToWorld =
        glm::translate(glm::mat4(1.0f), transform.Position()) * glm::mat4_cast(transform.Rotation());
    // The flip stands on the left so that it acts after the inverse: a point 5 units ahead has z =
    // 5 in the camera's frame and -5 in eye space.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(cameraToWorld);
}

glm::mat4 CCamera::ProjectionMatrix() const
{
    return glm::perspective(glm::radians(m_fieldOfView), Aspect(), m_nearClip, m_farClip);
}

float CCamera::Aspect() const
{
    if (m_screenSize.Height <= 0)
        return 1.0f;
    return static_cast<float>(m_screenSize.Width) / static_cast<float>(m_screenSize.Height);
}

SRay CCamera::ViewportPointToRay(const glm::vec2& viewport) const
{
    // Half the height of the view at distance one; 60 degrees gives about 0.577.
    const float halfHeight = std::tan(glm::radians(m_fieldOfView) * 0.5f);
    // Through the point on the plane one unit in front of the camera; y grows upwards there.
    const glm::vec3 local((viewport.x * 2.0f - 1.0f) * halfHeight * Aspect(),
                          (1.0f - viewport.y * 2.0f) * halfHeight, 1.0f);
    const CTransform& transform = Transform();
    SRay ray;
    // local has z = 1, so scaling it by the near distance lands exactly on the near plane.
    // Viewport (0.5, 0.5) gives local (0, 0, 1), a ray straight along the forward axis.
    ray.Origin = transform.Position() + transform.Rotation() * (local * m_nearClip);
    ray.Direction = glm::normalize(transform.Rotation() * local);
    return ray;
}

SRay CCamera::ScreenPointToRay(const glm::vec2& screen) const
{
    return ViewportPointToRay(ScreenToViewport(screen));
}

glm::vec3 CCamera::WorldToViewportPoint(const glm::vec3& world) const
{
    const CTransform& transform = Transform();
    const glm::vec3 local = glm::inverse(transform.Rotation()) * (world - transform.Position());
    const float halfHeight = std::tan(glm::radians(m_fieldOfView) * 0.5f);
    // A point level with the camera has no projection; the centre is returned instead of dividing
    // by zero.
    if (local.z == 0.0f || halfHeight == 0.0f)
        return {0.5f, 0.5f, local.z};
    // Undoes the mapping in ViewportPointToRay: at 60 degrees, local (0, 0.577, 1) gives y = 1 and
    // so viewport y = 0, the top edge.
    const float x = local.x / (local.z * halfHeight * Aspect());
    const float y = local.y / (local.z * halfHeight);
    return {(x + 1.0f) * 0.5f, (1.0f - y) * 0.5f, local.z};
}

glm::vec3 CCamera::WorldToScreenPoint(const glm::vec3& world) const
{
    const glm::vec3 viewport = WorldToViewportPoint(world);
    return {viewport.x * static_cast<float>(m_screenSize.Width),
            viewport.y * static_cast<float>(m_screenSize.Height), viewport.z};
}

glm::vec2 CCamera::ScreenToViewport(const glm::vec2& screen) const
{
    const float width = m_screenSize.Width > 0 ? static_cast<float>(m_screenSize.Width) : 1.0f;
    const float height = m_screenSize.Height > 0 ? static_cast<float>(m_screenSize.Height) : 1.0f;
    return {screen.x / width, screen.y / height};
}
}  // namespace Platform
