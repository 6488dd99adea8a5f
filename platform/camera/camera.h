#pragma once

#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/object/component.h"
#include "platform/physics/ray.h"
#include "platform/window/window.h"

namespace Platform
{
class CCamera;
class CRenderTexture;

// Told around every render of a camera it was added to (the post-process path points the camera at
// its own texture before and composes that texture onto the screen after).
class ICameraRenderCallbacks
{
public:
    virtual void OnBeforeRender(CCamera& camera) = 0;
    virtual void OnAfterRender(CCamera& camera) = 0;

protected:
    ~ICameraRenderCallbacks() = default;
};

// A perspective camera on its object: it looks along the object's forward (+z) axis with the object's up
// as up. Screen points are window points with the origin at the top left; viewport points are screen
// points divided by the screen size, so (0, 0) is the top left and (1, 1) the bottom right corner.
class CCamera : public CComponent
{
public:
    static constexpr float kDefaultFieldOfViewDegrees = 60.0f;
    static constexpr float kDefaultNearClip = 0.3f;    // [Units: wu]
    static constexpr float kDefaultFarClip = 1000.0f;  // [Units: wu]

    // Vertical opening angle. [Units: degrees, Limit: (0, 180)]
    float FieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }
    float NearClip() const { return m_nearClip; }
    void SetNearClip(float distance) { m_nearClip = distance; }
    float FarClip() const { return m_farClip; }
    void SetFarClip(float distance) { m_farClip = distance; }

    SWindowSize ScreenSize() const { return m_screenSize; }
    void SetScreenSize(SWindowSize size) { m_screenSize = size; }
    // Width over height; 1 while the screen has no height.
    float Aspect() const;

    // Layers drawn by the camera (bit n = layer n; -1 is every layer).
    int CullingMask() const { return m_cullingMask; }
    void SetCullingMask(int mask) { m_cullingMask = mask; }

    // Where the camera draws: a render texture, or the screen when null.
    CRenderTexture* TargetTexture() const { return m_targetTexture; }
    void SetTargetTexture(CRenderTexture* texture) { m_targetTexture = texture; }
    // The colour the target is cleared to before the scene is drawn.
    const glm::vec4& BackgroundColor() const { return m_backgroundColor; }
    void SetBackgroundColor(const glm::vec4& color) { m_backgroundColor = color; }

    // Each callback is added once; they are called in the order they were added.
    void AddRenderCallbacks(ICameraRenderCallbacks& callbacks);
    void RemoveRenderCallbacks(ICameraRenderCallbacks& callbacks);
    const std::vector<ICameraRenderCallbacks*>& RenderCallbacks() const { return m_renderCallbacks; }

    // From the world to OpenGL's eye space (x right, y up, looking along -z): the camera's own frame,
    // with z turned round. The world is left-handed, so this mirrors it.
    glm::mat4 ViewMatrix() const;
    // OpenGL's perspective projection with the camera's opening angle, aspect and clip planes.
    glm::mat4 ProjectionMatrix() const;

    // Cameras that are active and enabled, in the order they became so.
    static const std::vector<CCamera*>& ActiveCameras();

    // The ray from the near plane through the point, pointing away from the camera (unit direction).
    SRay ViewportPointToRay(const glm::vec2& viewport) const;
    SRay ScreenPointToRay(const glm::vec2& screen) const;
    // x and y as above; z is the distance in front of the camera along its forward axis (negative
    // behind it, where x and y mean nothing).
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    glm::vec2 ScreenToViewport(const glm::vec2& screen) const;

    float m_fieldOfView = kDefaultFieldOfViewDegrees;
    float m_nearClip = kDefaultNearClip;
    float m_farClip = kDefaultFarClip;
    SWindowSize m_screenSize{540, 960};
    int m_cullingMask = -1;
    CRenderTexture* m_targetTexture = nullptr;
    glm::vec4 m_backgroundColor{0.55f, 0.7f, 0.85f, 1.0f};  // a pale sky
    std::vector<ICameraRenderCallbacks*> m_renderCallbacks;
};
}  // namespace Platform
