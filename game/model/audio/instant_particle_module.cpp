/*
 * Finishes an emission synchronously: a count of 3 reports steps 1, 2 and 3 under one new guid,
 * then completion. Callbacks therefore run before the caller has the returned guid.
 */
#include "game/model/audio/instant_particle_module.h"

#include "platform/core/guid.h"

namespace Pexora
{
std::string CInstantParticleModule::Emit(
    int count, float /*overTime*/, const glm::vec3& /*start*/, Platform::CTransform* /*end*/,
    const std::function<void(const SParticleModuleData&)>& onEmitCompleted,
    const std::function<void(const std::string&)>& onComplete)
{
    const std::string guid = Platform::NewGuid();
    // A count of zero or less reports no step, yet onComplete still runs.
    for (int step = 1; step <= count; ++step)
        if (onEmitCompleted)
            onEmitCompleted({guid, step});
    if (onComplete)
        onComplete(guid);
    return guid;
}
}  // namespace Pexora
