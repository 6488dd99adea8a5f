/*
 * Turns a currency amount into a particle count using the levels of the given module, and logs an
 * error for a module with no entry.
 */
#include "game/model/config/config_particles_amount.h"

#include <cmath>

#include "game/model/config/config_record_fields.h"
#include "platform/core/format.h"
#include "platform/core/log.h"

namespace Pexora
{
int CConfigParticlesAmount::Convert(int value, EParticleModule module) const
{
    for (const CParticleAmountLevels& entry : amounts)
    {
        if (entry.ParticleModule != module)
            continue;
        // Searched from the last level back, so list levels in rising order: with 10 giving 3 and
        // 50 giving 6, 60 yields 6, 20 yields 3, and 5 falls through to ceil(5 / 10) = 1.
        for (auto level = entry.Levels.rbegin(); level != entry.Levels.rend(); ++level)
            if (level->MaxAllowed <= value)
                return level->ScaleTo;
        return static_cast<int>(std::ceil(static_cast<float>(value) / kAmountPerParticle));
    }
    Platform::CLog::Error(
        Platform::Format("Levels of amount not found for particle module: {0}", EnumName(module)));
    return 1;
}

void from_json(const nlohmann::json& json, CConfigParticlesAmount& config)
{
    ReadAsset(json, CConfigParticlesAmount::ResourcePath(), config);
}
}  // namespace Pexora
