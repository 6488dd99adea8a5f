#pragma once

#include "platform/object/component.h"
#include "platform/ui/ui_event.h"

namespace VelmoEngine
{
class CAnimEvent;

// A designer-wired interface event carrying the relay that raised it.
using CAnimEventCallback = Platform::CUiEvent<CAnimEvent&>;

// Relays animation events, which clips call by name with an int, to designer-wired listeners.
class CAnimEvent : public Platform::CComponent
{
public:
    CAnimEventCallback actionEvent;
    int CurretnEventId() const { return curretnEventId; }

    void anim_OnEvent(int id);

private:
    int curretnEventId = 0;
};
}  // namespace VelmoEngine
