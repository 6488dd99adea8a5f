/*
 * Finds UI particle modules by id in a designer-set list and maps currencies to those ids. Init
 * passes over entries without a module, and lookups scan the list in order.
 */
#include "game/model/audio/particles_manager.h"

#include "engine/foundation/core/extension.h"
#include "game/model/audio/ui_sheet_particle_module.h"
#include "platform/core/format.h"
#include "platform/core/log.h"

namespace Pexora
{
void CParticlesManager::Init()
{
    for (const SParticleModule& entry : modules)
        if (entry.Module != nullptr)
            entry.Module->Init();
}

IUiSheetParticleModule* CParticlesManager::operator[](EParticleModule id) const
{
    for (const SParticleModule& entry : modules)
        if (entry.Id == id)
            return entry.Module;
    Platform::CLog::Error(Platform::Format("Particle module {0} not found", EnumName(id)));
    return nullptr;
}

void CParticlesManager::SetParticlesVisible(bool state)
{
    VelmoEngine::CExtension::SetActiveBehaviour(canvas, state);
}

EParticleModule CParticlesManager::CurrencyToParticles(ECurrency currency)
{
    switch (currency)
    {
        case ECurrency::SoftCurrency:
            return EParticleModule::Coins;
        case ECurrency::HardCurrency:
            return EParticleModule::Crystals;
        default:
            Platform::CLog::Error(Platform::Format("Wrong currency type: {0}", EnumName(currency)));
            // None goes back as an ordinary id, so callers should test for it before looking up a
            // module.
            return EParticleModule::None;
    }
}
}  // namespace Pexora
