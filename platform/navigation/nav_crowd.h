#pragma once

#include <memory>
#include <vector>

class dtCrowd;

namespace Platform
{
class CNavAgent;
class CNavMeshSurface;

struct SNavCrowdSettings
{
    int MaxAgents = 128;
    // The largest agent radius expected; sets the neighbour grid and how far agents snap onto the mesh.
    float MaxAgentRadius = 1.0f;
};

// Steers every enabled CNavAgent over one surface with one Detour crowd. Update runs the crowd
// once for all agents and allocates nothing. When the surface is rebuilt, enabled agents are put
// back at their positions on the new mesh and keep their destinations.
class CNavCrowd
{
public:
    explicit CNavCrowd(CNavMeshSurface& surface, const SNavCrowdSettings& settings = {});
    CNavCrowd(const CNavCrowd&) = delete;
    CNavCrowd& operator=(const CNavCrowd&) = delete;
    ~CNavCrowd();

    // Null once the surface is gone.
    CNavMeshSurface* Surface() const { return m_surface; }
    // True while the crowd runs over a built mesh.
    bool IsReady() const { return m_crowd != nullptr; }
    const SNavCrowdSettings& Settings() const { return m_settings; }

    void Update(float deltaSeconds);

    // The Detour crowd itself (null while not ready), for measuring it on its own.
    dtCrowd* Raw() const { return m_crowd.get(); }

private:
    friend class CNavAgent;
    friend class CNavMeshSurface;

    struct SCrowdDeleter
    {
        void operator()(dtCrowd* crowd) const;
    };

    void Register(CNavAgent& agent) { m_agents.push_back(&agent); }
    void Unregister(CNavAgent& agent);
    // An agent joining the Detour crowd, and one leaving it.
    void Seat(CNavAgent& agent);
    void Unseat(CNavAgent& agent);
    void Init();
    void SuspendAgents();
    void ResumeAgents();
    void OnSurfaceDestroyed();

    CNavMeshSurface* m_surface;
    SNavCrowdSettings m_settings;
    std::unique_ptr<dtCrowd, SCrowdDeleter> m_crowd;
    std::vector<CNavAgent*> m_agents;  // every agent made for this crowd, enabled or not
    // The enabled ones, in no order: the update after Detour's visits them alone, so pooled agents
    // waiting disabled cost it nothing.
    std::vector<CNavAgent*> m_seated;
};
}  // namespace Platform
