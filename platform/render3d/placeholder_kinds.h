#pragma once

#include <cstdint>

namespace Platform
{
// What the placeholder art tells apart. The platform cannot see the game's enumerations, so these
// carry the same values as theirs (EUnitType, ETeam, EArena, EArenaPart, EParticleSystem) and the
// game converts with a cast.

enum class EArtFamily : uint8_t
{
    None = 0,
    Melee = 1,   // box-bodied
    Ranged = 2,  // sphere-bodied
    Boss = 3,    // big, crowned
};

enum class EArtTeam : uint8_t
{
    None = 0,
    Player = 1,  // blue
    Enemy = 2,   // red
};

enum class EArtArena : uint8_t
{
    None = 0,
    Garden = 1,
    City = 2,
    Sewer = 3,
    Excavations = 4,
    Pyramid = 5,
    LavaLand = 6,
};

enum class EArtTile : uint8_t
{
    None = 0,
    Wall = 1,    // a wall along the tile's -x side
    Corner = 2,  // walls along its -x and +z sides
    Ground = 3,
};

enum class EArtBurst : uint8_t
{
    None = 0,
    Merge = 1,
    Hit = 2,
    Confetti = 3,
    BuyUnit = 4,
};
}  // namespace Platform
