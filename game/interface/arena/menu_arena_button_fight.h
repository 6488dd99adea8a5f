#pragma once

#include "engine/presentation/widgets/ui_text.h"
#include "game/interface/arena/menu_arena_button.h"

namespace Pexora
{
class CButtonVariableGraphics;
class CPlayerDataProgress;

// The Fight button: shows the player's level and asks the arena to start the battle.
class CMenuArenaButtonFight : public CMenuArenaButton
{
public:
    // Designer data, bound from the layout.
    CButtonVariableGraphics* graphics = nullptr;
    VelmoEngine::CUiText labelLevel;

    void Init(CMenuArena& owner) override;

protected:
    void OnButtonClick() override;
    void OnTeardown() override;

private:
    void OnLevelChanged(int level);

    CPlayerDataProgress* progress = nullptr;
};
}  // namespace Pexora
