#pragma once

#include "engine/presentation/widgets/ui_text.h"
#include "game/menus/world/menu_world_button.h"

namespace VelmoEngine
{
class CTweener;
}

namespace Pexora
{
// Play with the player's level: enters the arena, or first brings the player's arena back into view.
class CMenuWorldButtonPlay final : public CMenuWorldButton
{
public:
    // Designer data.
    VelmoEngine::CUiText labelLevel;
    VelmoEngine::CTweener* tweener = nullptr;  // may be none

    void Init(CMenuWorld& owner) override;
    void InitData() override;
    void Release() override;

protected:
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void OnButtonClick() override;

private:
    void OnLevelChanged(int level);
    bool listening = false;
};
}  // namespace Pexora
