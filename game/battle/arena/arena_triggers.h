#pragma once

namespace Pexora
{
class CArena;

// Popups that the arena's entry may open (a new location's reveal, the rate-us prompt). They lie below
// the arena object, which sets them up after every other part; the game's wiring puts them there.
class IArenaTriggers
{
public:
    virtual ~IArenaTriggers() = default;
    virtual void InitTriggers(CArena& arena) = 0;
};
}  // namespace Pexora
