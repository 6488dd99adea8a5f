#pragma once

#include "engine/presentation/render_input_base.h"

namespace Pexora
{
class CPlayerDataSettings;

// The game's render input: the quality-dependent render size of the player's settings, 4 samples,
// 24 depth bits.
class CRenderInputPexora final : public VelmoEngine::CRenderInputBase
{
public:
    static constexpr int kAntiAliasing = 4;
    static constexpr int kDepthBits = 24;

    // The settings outlive the input.
    explicit CRenderInputPexora(const CPlayerDataSettings& settings) : settings(settings) {}

    VelmoEngine::SRenderImageConfig GetConfig() const override;

private:
    const CPlayerDataSettings& settings;
};
}  // namespace Pexora
