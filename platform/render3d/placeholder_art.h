#pragma once

#include "platform/render3d/placeholder_kinds.h"

namespace Platform
{
class CMeshRenderer;
class CObject;
class CParticleBurst;

// The three renderers of a board cell, each on its own child object, all switched on.
struct SCellArt
{
    CMeshRenderer* Plate = nullptr;
    CMeshRenderer* Selected = nullptr;  // a yellow frame
    CMeshRenderer* Merge = nullptr;     // a glowing green frame
};

// Dresses objects in art drawn by our own code, until made art exists: every call adds child objects
// with mesh renderers (made of the generated primitives, coloured per vertex, with materials of the
// placeholder shader) below the given object. Meshes are shared between equal calls.
//
// Units face +z and stand on y = 0. The family shows in the body (melee box-bodied, ranged
// sphere-bodied, boss twice the size with a crown), the team in the colour (player blue, enemy red),
// the rank in the size (3.5 % a rank) and in the stripes on the abdomen: (rank - 1) % 5 + 1 of them,
// white for ranks 1-5, yellow 6-10, orange 11-15, violet 16-20.
class CPlaceholderArt
{
public:
    // The unit's body, posed by the animator on the object or above it (see CPlaceholderPose); its
    // material understands "_HitParameter", "_DissolveParameter" and "_DISSOLVE".
    static CMeshRenderer& DressUnit(CObject& object, EArtFamily family, int rank, EArtTeam team);
    // Gives a body made by DressUnit another look without making objects: a pooled unit changes sides.
    static void RedressUnit(CMeshRenderer& body, EArtFamily family, int rank, EArtTeam team);
    // A 2 x 2 cell plate with its selection and merge highlights, centred on the object.
    static SCellArt DressCell(CObject& object);
    // A 2 x 2 arena tile with its top at y = 0; variants differ in shade and decoration.
    static void DressTile(CObject& object, EArtArena arena, EArtTile tile, int variant);
    // The land around an arena: a wide floor below the tiles with props around the board.
    static void DressOutskirt(CObject& object, EArtArena arena);
    // A glowing ball with a tail along -z, coloured by the projectile kind.
    static CMeshRenderer& DressProjectile(CObject& object, int kind);
    // A particle burst of the effect's colours on the object itself.
    static CParticleBurst& DressBurst(CObject& object, EArtBurst burst);
    // One arena's island on the world map, about 3.4 world units across, standing on y = 0.
    static void DressDiorama(CObject& object, EArtArena arena);
};
}  // namespace Platform
