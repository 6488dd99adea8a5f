#pragma once

#include "engine/presentation/particles/ui_sheet_particle_module_interface.h"

namespace Pexora
{
// The engine's sheet particle module answers this interface.
using VelmoEngine::IUiSheetParticleModule;
using VelmoEngine::SParticleModuleData;
}  // namespace Pexora
