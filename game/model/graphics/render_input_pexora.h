#pragma once

#include <functional>

#include "engine/presentation/post_process/render_input_base.h"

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

    // Answers the player's settings, or null while the player data is not loaded.
    using SettingsSource = std::function<const CPlayerDataSettings*()>;

    explicit CRenderInputPexora(SettingsSource settingsSource) : settingsSource(std::move(settingsSource)) {}

    // Without settings the whole screen size.
    VelmoEngine::SRenderImageConfig GetConfig() const override;

private:
    SettingsSource settingsSource;
};
}  // namespace Pexora
