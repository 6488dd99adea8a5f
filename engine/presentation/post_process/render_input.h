#pragma once

#include "engine/presentation/post_process/render_input_base.h"

namespace VelmoEngine
{
// The engine's default: a fifth of the screen each way, 4 samples, 16 depth bits.
class CRenderInput : public CRenderInputBase
{
public:
    static constexpr int kScreenDivisor = 5;
    static constexpr int kAntiAliasing = 4;
    static constexpr int kDepthBits = 16;

    SRenderImageConfig GetConfig() const override;
};
}  // namespace VelmoEngine
