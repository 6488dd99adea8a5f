#pragma once

#include "game/model/config_ids.h"
#include "platform/object/component.h"

namespace Pexora
{
// The root of one arena's diorama on the world map.
class CWorldGraphics : public Platform::CComponent
{
public:
    // World units between neighbouring dioramas.
    static constexpr float Width = 4.0f;

    void Init(EArena worldArena);
    // Slot (arena - 1) along x, turned to face the camera.
    void UpdatePosition();

    EArena Arena() const { return arena; }

private:
    EArena arena = EArena::None;
};
}  // namespace Pexora
