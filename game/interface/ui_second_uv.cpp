/*
 * Fills the second UV set of an image's mesh. Activation registers this object as the image's mesh
 * modifier, ModifyMesh then picks the sliced or the quad layout for the vertices it is given, and
 * deactivation removes the registration.
 */
#include "game/interface/ui_second_uv.h"

#include "platform/ui/image.h"

namespace Pexora
{
namespace
{
// Where value lies from start to end; a span of no width reads as its start.
float Fraction(float value, float start, float end)
{
    const float span = end - start;
    return span != 0.0f ? (value - start) / span : 0.0f;
}

// The nine-slice mesh's lower left and upper right corners.
constexpr size_t kLowerLeft = 0;
// Nine quads of four vertices: the last one starts at 32, and its third vertex is the upper right
// corner.
constexpr size_t kUpperRight = 34;
}  // namespace

void CUiSecondUv::OnActivate()
{
    if (image == nullptr)
        image = Object().GetComponent<Platform::CImage>();
    if (image == nullptr)
        return;
    image->SetMeshModifier(this);
    attached = image;
}

void CUiSecondUv::OnDeactivate()
{
    // A different modifier set on the image since then is left in place.
    if (Platform::CImage* target = attached.Get(); target != nullptr && target->MeshModifier() == this)
        target->SetMeshModifier(nullptr);
    attached.Reset();
}

void CUiSecondUv::ModifyMesh(std::span<SUiMeshVertex> vertices) const
{
    if (vertices.empty())
        return;
    if (image != nullptr && image->Type() == Platform::EImageType::Sliced)
        ModifySliced(vertices);
    else
        ModifyQuad(vertices, image != nullptr ? image->FillAmount() : 1.0f);
}

void CUiSecondUv::ModifySliced(std::span<SUiMeshVertex> vertices)
{
    if (vertices.size() < kSlicedVertexCount)
        return;
    const glm::vec3 min = vertices[kLowerLeft].Position;
    const glm::vec3 max = vertices[kUpperRight].Position;
    // With x from -100 to 100, a border vertex at -80 gets 0.1.
    for (SUiMeshVertex& vertex : vertices)
        vertex.Uv1 = {Fraction(vertex.Position.x, min.x, max.x), Fraction(vertex.Position.y, min.y, max.y),
                      0.0f, 0.0f};
}

void CUiSecondUv::ModifyQuad(std::span<SUiMeshVertex> vertices, float fill)
{
    if (vertices.size() < kQuadVertexCount)
        return;
    vertices[0].Uv1 = {0.0f, 0.0f, 0.0f, 0.0f};
    vertices[1].Uv1 = {0.0f, 1.0f, 0.0f, 0.0f};
    // At a fill of 0.25 the far edge gets 0.25, so an effect is cut off with the image rather than
    // squeezed into it.
    vertices[2].Uv1 = {fill, 1.0f, 0.0f, 0.0f};
    vertices[3].Uv1 = {fill, 0.0f, 0.0f, 0.0f};
}
}  // namespace Pexora
