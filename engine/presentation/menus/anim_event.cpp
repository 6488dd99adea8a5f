#include "engine/presentation/menus/anim_event.h"

namespace VelmoEngine
{
void CAnimEvent::anim_OnEvent(int id)
{
    curretnEventId = id;
    actionEvent.Invoke(*this);
}
}  // namespace VelmoEngine
