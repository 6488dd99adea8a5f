#pragma once

#include <vector>

#include <glm/vec3.hpp>

namespace PexoraTest
{
// Triangle soup for navigation tests, every walkable face wound to point up.
struct SNavTestGeometry
{
    std::vector<glm::vec3> Vertices;
    std::vector<int> Indices;

    // A horizontal rectangle at height y.
    SNavTestGeometry& Floor(float x0, float z0, float x1, float z1, float y = 0.0f)
    {
        Quad({x0, y, z0}, {x0, y, z1}, {x1, y, z1}, {x1, y, z0});
        return *this;
    }

    // A closed block standing on y = 0: its walls and its top.
    SNavTestGeometry& Block(float x0, float z0, float x1, float z1, float height)
    {
        Floor(x0, z0, x1, z1, height);
        Quad({x0, 0, z0}, {x0, height, z0}, {x1, height, z0}, {x1, 0, z0});
        Quad({x1, 0, z1}, {x1, height, z1}, {x0, height, z1}, {x0, 0, z1});
        Quad({x0, 0, z1}, {x0, height, z1}, {x0, height, z0}, {x0, 0, z0});
        Quad({x1, 0, z0}, {x1, height, z0}, {x1, height, z1}, {x1, 0, z1});
        return *this;
    }

    void Quad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d)
    {
        const int first = static_cast<int>(Vertices.size());
        Vertices.insert(Vertices.end(), {a, b, c, d});
        Indices.insert(Indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
};

// The test arena: a 10 x 14 floor with a block in its middle, and a small island 2 units off its
// +X edge that no path reaches.
inline SNavTestGeometry ArenaWithBlockAndIsland()
{
    SNavTestGeometry geometry;
    geometry.Floor(-5, -7, 5, 7).Block(-1, -1, 1, 1, 0.8f).Floor(7, -1, 9, 1);
    return geometry;
}
}  // namespace PexoraTest
