/*
 * Decides at each opening whether the tutorial hint on the wheel is visible, from the player's
 * saved tutorial state. The state is read only then, so a change while the wheel is open shows at
 * the next opening.
 */
#include "game/interface/arena_wheel/menu_arena_wheel_tutorial.h"

#include "engine/foundation/core/extension.h"
#include "game/interface/arena_wheel/menu_arena_wheel.h"
#include "game/model/player_data/player_data_manager.h"
#include "platform/object/object.h"
#include "platform/ui/canvas_group.h"

namespace Pexora
{
void CMenuArenaWheelTutorial::Init(CMenuArenaWheel& owner)
{
    CMenuArenaWheelComponent::Init(owner);
    canvasGroup = Object().GetComponent<Platform::CCanvasGroup>();
}

void CMenuArenaWheelTutorial::InitData(const SCurrency&, EBattleResult)
{
    const CPlayerDataManager* data = menu->PlayerDataManager();
    // Without player data the step counts as not reached and the hint stays off.
    const bool spinStep =
        data != nullptr && data->Progress().TutorialState() == ETutorialState::SpinArenaWheel;
    VelmoEngine::CExtension::SetEnableCanvas(canvasGroup, spinStep);
}
}  // namespace Pexora
