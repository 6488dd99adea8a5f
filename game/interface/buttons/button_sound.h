#pragma once

#include "engine/presentation/menus/menu_part.h"
#include "game/model/config/config_ids.h"
#include "platform/object/component.h"

namespace Pexora
{
// Plays a sound on every click of the action button beside it, set up with its menu.
class CButtonSound : public Platform::CComponent, public VelmoEngine::IMenuPartInit
{
public:
    // Designer data.
    EAudio audioToPlay = EAudio::Click;

    void InitMenuPart() override;
};
}  // namespace Pexora
