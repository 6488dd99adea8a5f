/*
 * Composes placeholder models from simple primitives, gathered into a solid mesh and a glowing
 * one, and hangs them on objects as child renderers. Shape calls end in Add, which reads m_base
 * and m_glow at that moment, so both must be set before the shapes they should affect. Build then
 * makes the meshes, Cached keeps them by key for reuse, and AttachAll gives each part its own
 * child object.
 */
#include "platform/render3d/art_model.h"

#include <unordered_map>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/object/object.h"
#include "platform/object/world.h"
#include "platform/render3d/mesh_primitives.h"
#include "platform/render3d/mesh_renderer.h"
#include "platform/render3d/placeholder_shader.h"

namespace Platform
{
namespace
{
constexpr int kColor = ShaderPropertyToId("_Color");
constexpr int kEmission = ShaderPropertyToId("_Emission");

// The turn that takes the y axis onto the direction.
glm::quat AlongY(const glm::vec3& direction)
{
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    // This is a cosine only because the direction has unit length; Rod divides by the length
    // first.
    const float cosine = glm::dot(up, direction);
    if (cosine > 0.9999f)
        return glm::quat(1, 0, 0, 0);
    // Directly opposite, the cross product below has almost no length and normalising it breaks
    // down, so a fixed axis at right angles to y serves for the half turn.
    if (cosine < -0.9999f)
        return glm::angleAxis(glm::pi<float>(), glm::vec3(1.0f, 0.0f, 0.0f));
    // For direction (1, 0, 0) the cosine is 0 and the axis (0, 0, -1), and a quarter turn about
    // that takes y onto x.
    return glm::angleAxis(std::acos(cosine), glm::normalize(glm::cross(up, direction)));
}
}  // namespace

void CArtModel::Add(const CMesh& mesh, const glm::vec3& centre, const glm::vec3& scale,
                    const glm::vec4& colour, const glm::quat& rotation)
{
    // Applied from right to left: scaled along its own axes, turned about its own centre, moved to
    // centre, then placed by m_base. Another order would skew the shape or swing it around the
    // model's origin.
    const glm::mat4 transform = m_base * glm::translate(glm::mat4(1.0f), centre) * glm::mat4_cast(rotation) *
                                glm::scale(glm::mat4(1.0f), scale);
    (m_glow ? m_shining : m_solid).Add(mesh, transform, colour);
}

void CArtModel::Box(const glm::vec3& centre, const glm::vec3& size, const glm::vec4& colour,
                    const glm::quat& rotation)
{
    Add(*CMeshPrimitives::Box(), centre, size, colour, rotation);
}

void CArtModel::Sphere(const glm::vec3& centre, const glm::vec3& size, const glm::vec4& colour)
{
    Add(*CMeshPrimitives::Sphere(), centre, size, colour, glm::quat(1, 0, 0, 0));
}

void CArtModel::Cylinder(const glm::vec3& centre, const glm::vec3& size, const glm::vec4& colour,
                         const glm::quat& rotation)
{
    // The primitive is 2 high.
    Add(*CMeshPrimitives::Cylinder(), centre, {size.x, size.y * 0.5f, size.z}, colour, rotation);
}

void CArtModel::Rod(const glm::vec3& from, const glm::vec3& to, float thickness, const glm::vec4& colour)
{
    const glm::vec3 along = to - from;
    const float length = glm::length(along);
    // Coinciding ends have no direction, and the division below would be by zero.
    if (length <= 0.0f)
        return;
    // A rod from (0, 0, 0) to (0, 4, 0) is centred at (0, 2, 0) with length 4, which Cylinder
    // halves to a y scale of 2.
    Cylinder((from + to) * 0.5f, {thickness, length, thickness}, colour, AlongY(along / length));
}

SArtMeshes CArtModel::Build()
{
    SArtMeshes meshes;
    meshes.Solid = m_solid.Build();
    // Glow is set only when something shines, which is what AttachAll tests; Solid is built in
    // either case.
    if (!m_shining.IsEmpty())
        meshes.Glow = m_shining.Build();
    return meshes;
}

// On a hit make is not called, so the key must cover everything that changes the resulting meshes.
const SArtMeshes& CArtModel::Cached(uint64_t key, const std::function<SArtMeshes()>& make)
{
    // Entries stay until the program ends. The returned reference survives later insertions,
    // because an unordered_map does not move its elements when it grows.
    static std::unordered_map<uint64_t, SArtMeshes> cache;
    auto found = cache.find(key);
    if (found == cache.end())
        found = cache.emplace(key, make()).first;
    return found->second;
}

CMeshRenderer& CArtModel::Attach(CObject& parent, std::string name, std::shared_ptr<const CMesh> mesh,
                                 float emission)
{
    CObject& child = parent.World().CreateObject(std::move(name), &parent);
    child.SetLayer(parent.Layer());
    auto* renderer = child.AddComponent<CMeshRenderer>();
    renderer->SetMesh(std::move(mesh));
    CMaterial& material = renderer->AddMaterial(CMaterial(&CPlaceholderShader::Get()));
    // Colours were already given to the mesh shape by shape in Add, so the material itself starts
    // out white.
    material.SetVector(kColor, glm::vec4(1.0f));
    material.SetFloat(kEmission, emission);
    return *renderer;
}

CMeshRenderer& CArtModel::AttachAll(CObject& parent, const std::string& name, const SArtMeshes& meshes,
                                    float glowEmission)
{
    CMeshRenderer& solid = Attach(parent, name, meshes.Solid);
    // A separate child, because emission is set per material: "Lamp" gets a sibling "LampGlow".
    // The caller receives only the solid part's renderer.
    if (meshes.Glow)
        Attach(parent, name + "Glow", meshes.Glow, glowEmission);
    return solid;
}
}  // namespace Platform
