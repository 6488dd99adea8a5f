#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include <glm/vec3.hpp>

#include "game/battle/arena/arena_sound.h"
#include "game/battle/board/arena_part.h"
#include "game/model/config/config_ids.h"
#include "platform/object/component.h"

namespace Pexora
{
class CArena;
class CArenaOutskirt;

// A rectangle in the ground plane: corner x and z, and its size along x and z. [Units: wu]
struct SArenaRect
{
    float X = 0.0f;
    float Z = 0.0f;
    float Width = 0.0f;
    float Depth = 0.0f;
};

// Lays the arena of the player's level around the board: a ring of walls and corners around a floor one
// ring wider than the board, each tile drawn at random among the arena's templates of its kind without
// repeating its neighbours, then the arena's outskirt. It rebuilds the navigation surface on the new
// floor and plays the arena's ambience. It regenerates, with a fresh seed, only after the level changed.
class CArenaGenerator : public Platform::CComponent
{
public:
    // Tries per tile to find a template unlike its neighbours.
    static constexpr int kPartTries = 10;
    // Seeds are drawn in [0, this).
    static constexpr int kSeedLimit = 2147483647;

    // Keeps the arena, sets the tile grid one ring wider than the board and generates.
    void Init(CArena& owner);
    // Restarts the ambience and regenerates when the player's level changed since the last generation.
    void RefreshArena();
    // The arena of a level: the greatest unlock level above 0 and not above it; Garden when none.
    EArena GetPlayerArena(int level) const;
    // Nothing when the arena has no config.
    void GenerateArena(EArena arena, int seed);
    // The ambience stops; every tile and the outskirt are destroyed.
    void Release();
    void Disable() { sound.Release(); }

    // The board's area. [Units: wu]
    const SArenaRect& GetArenaRect() const { return arenaRect; }
    // Centre of the tile in column x, row y.
    glm::vec3 GetPosition(int x, int y) const;
    // The tile's turn about the vertical axis. [Units: degrees]
    float GetRotation(EArenaPart kind, int x, int y) const;

    CArenaSound& Sound() { return sound; }
    int Width() const { return width; }
    int Height() const { return height; }
    int ArenaLevel() const { return arenaLevel; }
    EArena ActiveArena() const { return activeArena; }
    // The placed tiles, row-major; empty before the first generation.
    const std::vector<CArenaPart*>& Parts() const { return parts; }
    CArenaOutskirt* Outskirt() const { return outskirt; }

private:
    EArenaPart GetKind(int x, int y) const;
    const SArenaPartInfo* GetArenaPart(EArenaPart kind, int x, int y) const;
    bool HasPlacedId(int index, int id) const;
    void BatchArena();
    void PlaceOutskirt(const std::string& templatePath);

    CArena* arena = nullptr;
    CArenaSound sound;
    int width = 0;
    int height = 0;
    SArenaRect arenaRect;
    int arenaLevel = 0;
    EArena activeArena = EArena::None;
    std::map<EArenaPart, std::vector<SArenaPartInfo>> templates;
    std::vector<CArenaPart*> parts;
    CArenaOutskirt* outskirt = nullptr;
};
}  // namespace Pexora
