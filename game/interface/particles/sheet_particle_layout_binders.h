#pragma once

namespace Pexora
{
// The layout components of the engine's sheet particles that fly coins and crystals to the counters:
// "CUiSheetParticleModule", "CUiSheetParticle" and "CUiSheetImage".
void RegisterSheetParticleLayoutComponents();
void UnregisterSheetParticleLayoutComponents();
}  // namespace Pexora
