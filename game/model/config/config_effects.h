#pragma once

#include <string>

#include "engine/foundation/config/config.h"
#include "game/model/config/config_ids.h"

namespace Pexora
{
// An arena particle effect.
class CConfigParticleSystem : public VelmoEngine::CConfig<EParticleSystem>
{
public:
    std::string prefab;

    const std::string& Prefab() const { return prefab; }
};

// A projectile kind; its template's component decides how it flies.
class CConfigProjectile : public VelmoEngine::CConfig<EProjectile>
{
public:
    std::string prefab;

    const std::string& Prefab() const { return prefab; }
};
}  // namespace Pexora
