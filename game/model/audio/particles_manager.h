#pragma once

#include <vector>

#include "game/model/audio/ui_sheet_particle_module.h"
#include "game/model/config/config_field_enums.h"
#include "game/model/config/config_ids.h"
#include "platform/object/component.h"

namespace Pexora
{
// A designer-set UI particle module and the id it is found by.
struct SParticleModule
{
    EParticleModule Id = EParticleModule::None;
    IUiSheetParticleModule* Module = nullptr;
};

// Holds the UI particle modules that fly coins and crystals to the currency counters.
class CParticlesManager : public Platform::CComponent
{
public:
    // Designer data: the modules, and the canvas component they are drawn on.
    void SetModules(std::vector<SParticleModule> particleModules) { modules = std::move(particleModules); }
    void SetCanvas(Platform::CComponent* particlesCanvas) { canvas = particlesCanvas; }

    // Initialises every module in array order.
    void Init();
    // The module of the first entry with the id; null, logged, when there is none.
    IUiSheetParticleModule* operator[](EParticleModule id) const;
    void SetParticlesVisible(bool state);

    // Coins for soft currency, crystals for hard currency; None, logged, for anything else.
    static EParticleModule CurrencyToParticles(ECurrency currency);

private:
    std::vector<SParticleModule> modules;
    Platform::CComponent* canvas = nullptr;
};
}  // namespace Pexora
