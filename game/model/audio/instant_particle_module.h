#pragma once

#include "game/model/audio/ui_sheet_particle_module.h"
#include "platform/object/component.h"

namespace Pexora
{
// Stands in for the sheet particles until they are drawn: every particle of an emission arrives at once,
// inside Emit, so counters and rewards behave as they will with the real flight.
class CInstantParticleModule : public Platform::CComponent, public IUiSheetParticleModule
{
public:
    void Init() override {}
    std::string Emit(int count, float overTime, const glm::vec3& start, Platform::CTransform* end,
                     const std::function<void(const SParticleModuleData&)>& onEmitCompleted,
                     const std::function<void(const std::string&)>& onComplete) override;
};
}  // namespace Pexora
