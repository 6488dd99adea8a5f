#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/foundation/config/scriptable_singleton.h"
#include "game/model/config/config_field_enums.h"

namespace Pexora
{
struct SAmountLevel
{
    int MaxAllowed = 0;
    int ScaleTo = 0;
};

struct CParticleAmountLevels
{
    EParticleModule ParticleModule = EParticleModule::None;
    std::vector<SAmountLevel> Levels;
};

// How many sheet particles fly for an amount of currency.
class CConfigParticlesAmount : public VelmoEngine::CScriptableSingleton<CConfigParticlesAmount>
{
public:
    static constexpr const char* AssetPath = "Configs/ParticleAmounts/";
    // Amounts with no level fly one particle per this many.
    static constexpr int kAmountPerParticle = 10;

    std::vector<CParticleAmountLevels> amounts;

    int Convert(int value, EParticleModule module) const;
};

void from_json(const nlohmann::json& json, CConfigParticlesAmount& config);
}  // namespace Pexora
