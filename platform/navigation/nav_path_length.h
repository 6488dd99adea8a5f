#pragma once

#include <array>
#include <cstdint>

#include <glm/vec3.hpp>

class dtNavMeshQuery;
class dtPathCorridor;
class dtQueryFilter;

namespace Platform
{
// The length of the rest of an agent's path, the way Detour's corners of its corridor give it. An agent
// standing at its goal is asked every frame: there its short corridor seldom changes, and when it is
// pushed about on a single polygon only the point it stands on is new, so the rest is kept.
class CNavPathLength
{
public:
    // Infinity where the path bends more often than is followed here.
    float Of(dtPathCorridor& corridor, const dtNavMeshQuery& query, const dtQueryFilter* filter);
    // Drops what is kept, for a mesh that may be new.
    void Forget();

private:
    // The last length walked and the corridor it was walked on.
    struct SWalked
    {
        static constexpr int kMaxPolys = 8;  // longer corridors are walked each time

        bool Matches(const dtPathCorridor& corridor) const;
        void Keep(const dtPathCorridor& corridor, float distance);

        bool Valid = false;
        glm::vec3 Position{0.0f};
        glm::vec3 Target{0.0f};
        int PolyCount = 0;
        std::array<uint64_t, kMaxPolys> Polys{};
        float Distance = 0.0f;
    };

    // The path's end clamped onto the corridor's one polygon.
    struct SClampedEnd
    {
        bool Valid = false;
        uint64_t Poly = 0;
        glm::vec3 Target{0.0f};
        glm::vec3 End{0.0f};
    };

    bool OnOnePolygon(const dtPathCorridor& corridor, const dtNavMeshQuery& query, float& distance);
    float FromCorners(dtPathCorridor& corridor, const dtNavMeshQuery& query,
                      const dtQueryFilter* filter) const;

    SWalked m_walked;
    SClampedEnd m_end;
};
}  // namespace Platform
