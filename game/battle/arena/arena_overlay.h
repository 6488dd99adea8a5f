#pragma once

namespace Pexora
{
class CArena;

// A part of the interface that hangs over the arena's units (health bars, damage numbers, tier
// badges). It lies below the arena object, which sets it up last, once every arena part is ready.
class IArenaOverlay
{
public:
    virtual ~IArenaOverlay() = default;
    virtual void InitOverlay(CArena& arena) = 0;
};
}  // namespace Pexora
