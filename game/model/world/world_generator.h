#pragma once

#include <vector>

#include "game/model/world/world_component.h"

namespace Pexora
{
class CWorldGraphics;

// Places one diorama per arena, side by side, as children of its object.
class CWorldGenerator : public CWorldComponent
{
public:
    void Init(CWorld& owner) override;
    // Once per run: places the dioramas, then batches them.
    void GenerateWorlds();
    // Merges each diorama's static scenery into batches under this object, and every diorama's
    // shadow-only parts into one more.
    void Batch();

    // One slot per arena in value order (slot i shows arena i + 1); null where the diorama is missing.
    const std::vector<CWorldGraphics*>& Worlds() const { return worlds; }

private:
    std::vector<CWorldGraphics*> worlds;
};
}  // namespace Pexora
