/*
 * Turns blocking on and off through the object's own active flag, which is also the state
 * IsBlocking reads.
 */
#include "game/interface/screen/game_screen_block.h"

#include "engine/foundation/core/extension.h"
#include "platform/object/object.h"

namespace Pexora
{
void CGameScreenBlock::SetState(bool state)
{
    VelmoEngine::CExtension::SetActiveObject(&Object(), state);
}

bool CGameScreenBlock::IsBlocking() const
{
    return Object().ActiveSelf();
}
}  // namespace Pexora
