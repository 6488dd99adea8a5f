#pragma once

#include <functional>
#include <string>

#include <glm/vec3.hpp>

namespace Platform
{
class CTransform;
}

namespace VelmoEngine
{
// One arrival of an emission: its id and how many of its particles have arrived, this one included.
struct SParticleModuleData
{
    std::string Guid;
    int Step = 0;
};

// A UI particle module that flies a burst of sprites from a point to a target object, reporting each
// arrival and the end of the emission.
class IUiSheetParticleModule
{
public:
    virtual ~IUiSheetParticleModule() = default;

    virtual void Init() = 0;
    // Emits count particles over overTime seconds from start (world point) to end; answers the emission's id.
    virtual std::string Emit(int count, float overTime, const glm::vec3& start, Platform::CTransform* end,
                             const std::function<void(const SParticleModuleData&)>& onEmitCompleted,
                             const std::function<void(const std::string&)>& onComplete) = 0;
};
}  // namespace VelmoEngine
