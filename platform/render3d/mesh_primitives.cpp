/*
 * Generates the basic shapes and keeps one shared copy of each. Round shapes are described as
 * profiles running from top to bottom, which Lathe turns about the y axis; the box and the flat
 * shapes are built from four-cornered faces. Each accessor holds its mesh in a function-local
 * static, so it is built on the first call, initialised once even with several threads, and later
 * calls return a reference to the same pointer.
 */
#include "platform/render3d/mesh_primitives.h"

#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace Platform
{
namespace
{
constexpr int kRoundSegments = 24;  // around the y axis
constexpr int kRoundRings = 16;     // from pole to pole

// A point of a profile turned about the y axis: its distance from the axis, its height and the
// normal's outward and upward parts.
struct SProfilePoint
{
    float Radius;
    float Height;
    // NormalOut and NormalUp must not both be zero, because Lathe normalizes the vector they form.
    float NormalOut;
    float NormalUp;
};

// Turns each strip of profile points, listed from top to bottom, about the y axis. Strips are not
// joined, so edges between them stay hard.
std::shared_ptr<const CMesh> Lathe(const std::vector<std::vector<SProfilePoint>>& strips)
{
    std::vector<SMeshVertex> vertices;
    std::vector<uint32_t> indices;
    for (const std::vector<SProfilePoint>& strip : strips)
    {
        const auto first = static_cast<uint32_t>(vertices.size());
        // A strip needs at least two points, since the texture coordinate below divides by rows -
        // 1.
        const auto rows = static_cast<uint32_t>(strip.size());
        // The segment loop includes both ends, giving 25 vertices a row. The first and last share
        // a position but have u = 0 and u = 1, so a texture wraps without running backwards across
        // the seam.
        for (uint32_t row = 0; row < rows; ++row)
            for (int segment = 0; segment <= kRoundSegments; ++segment)
            {
                const float u = static_cast<float>(segment) / kRoundSegments;
                const float angle = u * glm::two_pi<float>();
                const glm::vec3 around(std::cos(angle), 0.0f, std::sin(angle));
                const SProfilePoint& p = strip[row];
                SMeshVertex vertex;
                vertex.Position = around * p.Radius + glm::vec3(0.0f, p.Height, 0.0f);
                vertex.Normal = glm::normalize(around * p.NormalOut + glm::vec3(0.0f, p.NormalUp, 0.0f));
                // The v coordinate follows the row number, not the height: 1 at the first row and
                // 0 at the last.
                vertex.Uv = {u, 1.0f - static_cast<float>(row) / static_cast<float>(rows - 1)};
                vertices.push_back(vertex);
            }
        const uint32_t stride = kRoundSegments + 1;
        for (uint32_t row = 0; row + 1 < rows; ++row)
            for (uint32_t segment = 0; segment < kRoundSegments; ++segment)
            {
                // The corners of one grid cell: a and d on the upper row, b and c below them. With
                // first = 0, row 1 and segment 2 give a = 27, b = 52, c = 53 and d = 28. The
                // orders a, c, b and a, d, c wind counter-clockwise seen from outside, provided
                // the strip runs from top to bottom.
                const uint32_t a = first + row * stride + segment;
                const uint32_t b = a + stride;
                const uint32_t c = b + 1;
                const uint32_t d = a + 1;
                // Where a ring shrinks to a point one of the two triangles has no area.
                if (strip[row + 1].Radius > 0.0f)
                    indices.insert(indices.end(), {a, c, b});
                // With an upper radius of zero a and d coincide, just as b and c do for a lower
                // one. Testing for greater than zero also covers a sine at pi that rounds slightly
                // below zero.
                if (strip[row].Radius > 0.0f)
                    indices.insert(indices.end(), {a, d, c});
            }
    }
    return std::make_shared<const CMesh>(std::move(vertices), std::move(indices));
}

// A quarter or half circle of radius 0.5 from polar angle `from` to `to`, centred at height `centre`.
void AddArc(std::vector<SProfilePoint>& strip, float from, float to, float centre, int steps)
{
    // Both ends are included, so 16 steps add 17 points; steps must be above zero. Angle 0 points
    // straight up and pi straight down, so a rising angle gives the top-to-bottom order Lathe
    // needs.
    for (int i = 0; i <= steps; ++i)
    {
        const float angle = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
        const float out = std::sin(angle);
        const float up = std::cos(angle);
        // The direction (out, up) already has unit length, so it serves as the normal, and half of
        // it is the offset from the centre.
        strip.push_back({0.5f * out, centre + 0.5f * up, out, up});
    }
}

std::shared_ptr<const CMesh> MakeBox()
{
    struct SFace
    {
        glm::vec3 Normal, U, V;  // cross(U, V) == Normal
    };
    const SFace faces[] = {
        {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
    };
    std::vector<SMeshVertex> vertices;
    std::vector<uint32_t> indices;
    // The corners go round the face in order, which with cross(U, V) == Normal makes both
    // triangles wind counter-clockwise from outside.
    const glm::vec2 corners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const SFace& face : faces)
    {
        const auto first = static_cast<uint32_t>(vertices.size());
        for (const glm::vec2& corner : corners)
        {
            SMeshVertex vertex;
            // For the +x face and corner (-1, -1) the sum is (1, -1, 1), which halves to (0.5,
            // -0.5, 0.5).
            vertex.Position = (face.Normal + face.U * corner.x + face.V * corner.y) * 0.5f;
            vertex.Normal = face.Normal;
            vertex.Uv = (corner + 1.0f) * 0.5f;
            vertices.push_back(vertex);
        }
        // Faces share no vertices, so each keeps its own flat normal: 6 faces give 24 vertices and
        // 36 indices.
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    return std::make_shared<const CMesh>(std::move(vertices), std::move(indices));
}

// The normal is stored as given, not derived, so callers must pass cross(u, v) for the winding to
// agree with it. For the plane, (0, 0, 1) x (1, 0, 0) = (0, 1, 0).
std::shared_ptr<const CMesh> MakeFlat(const glm::vec3& u, const glm::vec3& v, const glm::vec3& normal)
{
    std::vector<SMeshVertex> vertices;
    const glm::vec2 corners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const glm::vec2& corner : corners)
    {
        SMeshVertex vertex;
        vertex.Position = (u * corner.x + v * corner.y) * 0.5f;
        vertex.Normal = normal;
        vertex.Uv = (corner + 1.0f) * 0.5f;
        vertices.push_back(vertex);
    }
    return std::make_shared<const CMesh>(std::move(vertices), std::vector<uint32_t>{0, 1, 2, 0, 2, 3});
}
}  // namespace

const std::shared_ptr<const CMesh>& CMeshPrimitives::Box()
{
    static const std::shared_ptr<const CMesh> mesh = MakeBox();
    return mesh;
}

const std::shared_ptr<const CMesh>& CMeshPrimitives::Sphere()
{
    static const std::shared_ptr<const CMesh> mesh = []
    {
        std::vector<SProfilePoint> strip;
        AddArc(strip, 0.0f, glm::pi<float>(), 0.0f, kRoundRings);
        return Lathe({strip});
    }();
    return mesh;
}

const std::shared_ptr<const CMesh>& CMeshPrimitives::Capsule()
{
    static const std::shared_ptr<const CMesh> mesh = []
    {
        // The two arcs end and start at the same radius but at heights 0.5 and -0.5, so the row
        // step between them forms the straight side. The caps add 0.5 at each end, which makes the
        // total height 2.
        std::vector<SProfilePoint> strip;
        AddArc(strip, 0.0f, glm::half_pi<float>(), 0.5f, kRoundRings / 2);
        AddArc(strip, glm::half_pi<float>(), glm::pi<float>(), -0.5f, kRoundRings / 2);
        return Lathe({strip});
    }();
    return mesh;
}

const std::shared_ptr<const CMesh>& CMeshPrimitives::Cylinder()
{
    // Three separate strips repeat the rim points with different normals, so the edges between the
    // caps and the side stay hard. The top cap runs from centre to rim and the bottom one from rim
    // to centre; reversing either would turn its faces inwards.
    static const std::shared_ptr<const CMesh> mesh = Lathe({
        {{0.0f, 1.0f, 0.0f, 1.0f}, {0.5f, 1.0f, 0.0f, 1.0f}},
        {{0.5f, 1.0f, 1.0f, 0.0f}, {0.5f, -1.0f, 1.0f, 0.0f}},
        {{0.5f, -1.0f, 0.0f, -1.0f}, {0.0f, -1.0f, 0.0f, -1.0f}},
    });
    return mesh;
}

const std::shared_ptr<const CMesh>& CMeshPrimitives::Plane()
{
    static const std::shared_ptr<const CMesh> mesh = MakeFlat({0, 0, 1}, {1, 0, 0}, {0, 1, 0});
    return mesh;
}

const std::shared_ptr<const CMesh>& CMeshPrimitives::Quad()
{
    static const std::shared_ptr<const CMesh> mesh = MakeFlat({-1, 0, 0}, {0, 1, 0}, {0, 0, -1});
    return mesh;
}

const std::shared_ptr<const CMesh>& CMeshPrimitives::FullScreenQuad()
{
    static const std::shared_ptr<const CMesh> mesh = []
    {
        // Positions span -1 to 1 and are not halved as in MakeFlat, so with identity matrices they
        // cover clip space exactly.
        const glm::vec3 positions[] = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
        const glm::vec2 uvs[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        std::vector<SMeshVertex> vertices(4);
        for (size_t i = 0; i < vertices.size(); ++i)
        {
            vertices[i].Position = positions[i];
            vertices[i].Normal = {0, 0, -1};
            vertices[i].Uv = uvs[i];
        }
        // These corners are listed clockwise with x to the right and y up, so the indices 0, 2, 1
        // and 0, 3, 2 turn both triangles counter-clockwise.
        return std::make_shared<const CMesh>(std::move(vertices), std::vector<uint32_t>{0, 2, 1, 0, 3, 2});
    }();
    return mesh;
}
}  // namespace Platform
