#pragma once

#include <vector>

#include "game/model/input/ui_pointer_raycaster.h"
#include "platform/ui/raycast_result.h"

namespace Platform
{
class CUiSystem;
}

namespace Pexora
{
// The game's pointer test over the interface system: the game's window points (origin at the top
// left) become the interface's screen points (origin at the lower left).
class CUiSystemRaycaster final : public IUiPointerRaycaster
{
public:
    static constexpr size_t kReservedResults = 32;

    explicit CUiSystemRaycaster(Platform::CUiSystem& ui);

    void RaycastAll(const glm::vec2& screenPoint, std::vector<Platform::CObject*>& hits) override;

private:
    Platform::CUiSystem& m_ui;
    std::vector<Platform::SRaycastResult> m_results;
};
}  // namespace Pexora
