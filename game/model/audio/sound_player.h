#pragma once

#include "game/model/config/config_ids.h"

namespace Pexora
{
// Plays one of the game's sounds once; the game's audio controller answers it.
class ISoundPlayer
{
public:
    virtual ~ISoundPlayer() = default;
    virtual void Play(EAudio sound) = 0;
};
}  // namespace Pexora
