#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render3d/mesh.h"
#include "platform/render3d/mesh_builder.h"

namespace Platform
{
class CMeshRenderer;
class CObject;

// A piece of placeholder art once built: the lit parts and the parts that shine by themselves.
struct SArtMeshes
{
    std::shared_ptr<const CMesh> Solid;
    std::shared_ptr<const CMesh> Glow;  // null when nothing shines
};

// Puts placeholder art together from coloured primitives. Sizes are full extents in world units;
// every part is moved by the base transform first set.
class CArtModel
{
public:
    void SetBase(const glm::mat4& base) { m_base = base; }
    // Parts added while on go to the shining mesh.
    void SetGlow(bool glow) { m_glow = glow; }

    void Box(const glm::vec3& centre, const glm::vec3& size, const glm::vec4& colour,
             const glm::quat& rotation = glm::quat(1, 0, 0, 0));
    void Sphere(const glm::vec3& centre, const glm::vec3& size, const glm::vec4& colour);
    // Size: diameter across x, height along y, diameter across z.
    void Cylinder(const glm::vec3& centre, const glm::vec3& size, const glm::vec4& colour,
                  const glm::quat& rotation = glm::quat(1, 0, 0, 0));
    // A round rod from one point to another.
    void Rod(const glm::vec3& from, const glm::vec3& to, float thickness, const glm::vec4& colour);

    SArtMeshes Build();

    // The meshes made once per key; equal keys share them.
    static const SArtMeshes& Cached(uint64_t key, const std::function<SArtMeshes()>& make);
    // A child object with a renderer of the placeholder shader; emission 0 is lit, 1 shines.
    static CMeshRenderer& Attach(CObject& parent, std::string name, std::shared_ptr<const CMesh> mesh,
                                 float emission = 0.0f);
    // The solid part and, when there is one, the shining part.
    static CMeshRenderer& AttachAll(CObject& parent, const std::string& name, const SArtMeshes& meshes,
                                    float glowEmission);

private:
    void Add(const CMesh& mesh, const glm::vec3& centre, const glm::vec3& scale, const glm::vec4& colour,
             const glm::quat& rotation);

    glm::mat4 m_base{1.0f};
    bool m_glow = false;
    CMeshBuilder m_solid;
    CMeshBuilder m_shining;
};
}  // namespace Platform
