#pragma once

#include "engine/presentation/widgets/ui_text.h"
#include "game/interface/arena/menu_arena_button.h"

namespace Platform
{
class CCanvasGroup;
}

namespace Pexora
{
// The Home button: back to the world map once the player has reached its level, locked before.
class CMenuArenaButtonHome : public CMenuArenaButton
{
public:
    static constexpr int kUnlockLevel = 7;

    // Designer data, bound from the layout.
    Platform::CCanvasGroup* canvasGroupLock = nullptr;
    VelmoEngine::CUiText label;

    void Init(CMenuArena& owner) override;
    void InitData() override;
    static bool IsLocked(int level) { return level < kUnlockLevel; }

protected:
    void OnButtonClick() override;
};
}  // namespace Pexora
