/*
 * Builds the arena around the board for the player's level: a ring of walls and corners, the floor
 * inside it and the outskirt beyond. Init sets the size and calls RefreshArena, which rebuilds
 * only when the level has changed. A rebuild releases the old objects, picks the arena and a seed,
 * places the tiles row by row, then builds the navigation mesh, combines the renderers and adds
 * the outskirt. The list of placed parts is shared by these steps: tile choice reads it to avoid
 * repeats, batching collects from it and Release destroys what it holds.
 */
#include "game/battle/board/arena_generator.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/presentation/batching/static_batch_combiner.h"
#include "game/battle/arena/arena.h"
#include "game/battle/arena/arena_services.h"
#include "game/battle/arena/arena_templates.h"
#include "game/battle/board/arena_nav_mesh.h"
#include "game/battle/board/arena_outskirt.h"
#include "game/model/config/resources.h"
#include "game/model/graphics/batch_component.h"
#include "game/model/player_data/player_data_manager.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/object/object.h"
#include "platform/object/world.h"
#include "platform/render3d/renderer.h"

namespace Pexora
{
namespace
{
// Neighbours compared with a candidate tile: offsets -2 to 1 along the row and the column.
constexpr int kNeighbourOffsets[] = {-2, -1, 0, 1};

// Meshes and shadow casters go to separate lists because they are combined in separate passes.
void AppendObjects(std::vector<Platform::CObject*>& meshes, std::vector<Platform::CObject*>& shadows,
                   const CBatchComponent& batch)
{
    for (const Platform::CRenderer* renderer : batch.MeshRenderers())
        meshes.push_back(&renderer->Object());
    for (const Platform::CRenderer* renderer : batch.ShadowRenderers())
        shadows.push_back(&renderer->Object());
}

// Tiles already merged by an earlier generation are skipped by the combiner.
void CombineUnder(Platform::CObject& root, const std::vector<Platform::CObject*>& meshes,
                  const std::vector<Platform::CObject*>& shadows)
{
    VelmoEngine::IStaticBatchCombiner& combiner = VelmoEngine::CStaticBatchCombiner::Current();
    combiner.Combine(meshes, root);
    combiner.Combine(shadows, root);
}
}  // namespace

void CArenaGenerator::Init(CArena& owner)
{
    arena = &owner;
    sound.Init(owner.Services());
    // One extra tile on each side makes the ring, so a 6 × 8 board is generated as 8 × 10 tiles.
    width = owner.gridWidth + 2;
    height = owner.gridHeight + 2;
    RefreshArena();
}

void CArenaGenerator::RefreshArena()
{
    // Comes before the level check, so the ambience restarts even when the arena itself is kept.
    sound.PlaySound(activeArena);
    const int level = arena->Services().PlayerData().Progress().Level();
    if (level == arenaLevel)
        return;
    arenaLevel = level;
    Release();
    const EArena playerArena = GetPlayerArena(level);
    const int seed = Platform::CRandom::Shared().Range(0, kSeedLimit);
    GenerateArena(playerArena == EArena::None ? EArena::Garden : playerArena, seed);
}

// Picks the config with the highest level not above the player's: with configs at levels 1, 5 and
// 10, a level 7 player gets the one at 5. Configs at level 0 or below are ignored, and of two at
// the same level the first wins.
EArena CArenaGenerator::GetPlayerArena(int level) const
{
    const CConfigArena* best = nullptr;
    for (const CConfigArena* config : arena->Services().Resources().Arenas().GetAllConfigs())
    {
        if (config->Level() <= 0 || config->Level() > level)
            continue;
        if (best == nullptr || config->Level() > best->Level())
            best = config;
    }
    return best != nullptr ? best->Id() : EArena::Garden;
}

// The same arena, seed and board size give the same tile choice. Without a config it returns
// before changing any state.
void CArenaGenerator::GenerateArena(EArena arenaId, int seed)
{
    const CConfigArena* config = arena->Services().Resources().Arenas().GetConfig(arenaId);
    if (config == nullptr)
        return;
    activeArena = arenaId;
    // The board is every tile inside the ring, centred on the origin: halving the odd tile count of an
    // odd board would shift it by one.
    arenaRect = SArenaRect{static_cast<float>(2 - width), static_cast<float>(2 - height),
                           static_cast<float>((width - 2) * 2), static_cast<float>((height - 2) * 2)};
    // This reseeds the shared generator, so later draws from it by other code also continue from
    // this seed.
    Platform::CRandom::Shared().Seed(static_cast<uint32_t>(seed));

    // Grouped by kind, so that a ring position can draw only from walls or corners and an inner
    // one only from floor tiles.
    templates.clear();
    for (const std::string& path : config->ArenaParts())
    {
        const SArenaPartInfo* info = FindArenaPartTemplate(path);
        if (info == nullptr)
        {
            Platform::CLog::Error(Platform::Format("Arena {0}: unknown tile {1}", EnumName(arenaId), path));
            continue;
        }
        templates[info->Type].push_back(*info);
    }

    // All slots start as null. A tile that cannot be made leaves its slot null, so every reader of
    // the list has to check for that.
    parts.assign(static_cast<size_t>(width * height), nullptr);
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            const EArenaPart kind = GetKind(x, y);
            const SArenaPartInfo* info = GetArenaPart(kind, x, y);
            if (info == nullptr)
                continue;
            Platform::CObject* tile = World().Instantiate(info->Part, &Object());
            CArenaPart* part = tile != nullptr ? tile->GetComponent<CArenaPart>() : nullptr;
            if (part == nullptr)
            {
                Platform::CLog::Error(Platform::Format("Arena tile {0} has no part", info->Part));
                continue;
            }
            part->Init();
            tile->Transform().SetPosition(GetPosition(x, y));
            tile->Transform().SetRotation(
                glm::angleAxis(glm::radians(GetRotation(kind, x, y)), glm::vec3(0.0f, 1.0f, 0.0f)));
            parts[static_cast<size_t>(x + y * width)] = part;
        }
    }
    BatchArena();
    PlaceOutskirt(config->Outskirt());
    sound.PlaySound(arenaId);
}

void CArenaGenerator::Release()
{
    sound.Release();
    // Old objects are moved up to the generator's own parent before they are destroyed, so they no
    // longer count among its children when new tiles are added.
    Platform::CObject* parent = Object().Parent();
    for (CArenaPart* part : parts)
    {
        if (part == nullptr)
            continue;
        part->Object().SetParent(parent);
        World().Destroy(&part->Object());
    }
    parts.clear();
    // Null when no outskirt was placed, either before the first generation or after its template
    // failed to load.
    if (outskirt != nullptr)
    {
        outskirt->Object().SetParent(parent);
        World().Destroy(&outskirt->Object());
        outskirt = nullptr;
    }
}

// Centres lie 2 units apart around the origin. With a width of 8, columns 0 to 7 land on -7, -5
// and so on up to 7, so the inner tiles span exactly -6 to 6, the board's floor.
glm::vec3 CArenaGenerator::GetPosition(int x, int y) const
{
    return glm::vec3(static_cast<float>(2 * x - width + 1), 0.0f, static_cast<float>(2 * y - height + 1));
}

// Degrees about the vertical axis, turning each border piece by the side it stands on. The corner
// (0, 0) gets 270, the far corner of column 0 gets 0, and those of the last column get 180 and 90.
float CArenaGenerator::GetRotation(EArenaPart kind, int x, int y) const
{
    switch (kind)
    {
        case EArenaPart::Corner:
            if (x == 0)
                return y == 0 ? 270.0f : 0.0f;
            return y == 0 ? 180.0f : 90.0f;
        case EArenaPart::Wall:
            if (x == 0)
                return 0.0f;
            if (y == 0)
                return 270.0f;
            // The remaining walls are the last column and the far row.
            return x == width - 1 ? 180.0f : 90.0f;
        default:
            return 0.0f;
    }
}

// Corners are tested first, since they also satisfy the wall test. An 8 × 10 layout has 4 corners,
// 28 walls and 48 ground tiles.
EArenaPart CArenaGenerator::GetKind(int x, int y) const
{
    const bool borderX = x == 0 || x == width - 1;
    const bool borderY = y == 0 || y == height - 1;
    if (borderX && borderY)
        return EArenaPart::Corner;
    if (borderX || borderY)
        return EArenaPart::Wall;
    return EArenaPart::Ground;
}

// Draws a random candidate and steps on while its id is already placed nearby. The result points
// into the templates map, so it is valid only until the next generation clears it. Null means the
// kind has no templates.
const SArenaPartInfo* CArenaGenerator::GetArenaPart(EArenaPart kind, int x, int y) const
{
    const auto found = templates.find(kind);
    if (found == templates.end() || found->second.empty())
        return nullptr;
    const std::vector<SArenaPartInfo>& candidates = found->second;
    const int count = static_cast<int>(candidates.size());
    int index = Platform::CRandom::Shared().Range(0, count);
    const SArenaPartInfo* candidate = nullptr;
    for (int attempt = 0; attempt < kPartTries; ++attempt)
    {
        candidate = &candidates[static_cast<size_t>(index)];
        bool repeats = false;
        // Tiles are placed in row order, so only negative offsets can meet a filled slot; the
        // others are still null and never count as a repeat.
        for (int offset : kNeighbourOffsets)
            repeats = repeats || HasPlacedId(x + (y + offset) * width, candidate->Id) ||
                      HasPlacedId((x + offset) + y * width, candidate->Id);
        if (!repeats)
            return candidate;
        // Walks on from the first draw instead of drawing again: with three candidates and a draw
        // of 2, the order is 2, 0, 1.
        index = (index + 1) % count;
    }
    // Every try was a repeat, so the last one tried is used; a repeated tile is preferred to a
    // gap.
    return candidate;
}

bool CArenaGenerator::HasPlacedId(int index, int id) const
{
    if (index < 0 || index >= static_cast<int>(parts.size()))
        return false;
    const CArenaPart* placed = parts[static_cast<size_t>(index)];
    return placed != nullptr && placed->id == id;
}

// Has to follow the placing loop, because it collects from the finished list of parts. The
// navigation mesh does not depend on the tiles: it is made from the board size alone.
void CArenaGenerator::BatchArena()
{
    arena->NavMesh().Build();
    std::vector<Platform::CObject*> meshes;
    std::vector<Platform::CObject*> shadows;
    for (const CArenaPart* part : parts)
        if (part != nullptr && part->Batch() != nullptr)
            AppendObjects(meshes, shadows, *part->Batch());
    CombineUnder(Object(), meshes, shadows);
}

void CArenaGenerator::PlaceOutskirt(const std::string& templatePath)
{
    outskirt = World().InstantiateWith<CArenaOutskirt>(templatePath, &Object());
    if (outskirt == nullptr)
    {
        Platform::CLog::Error(Platform::Format("Arena outskirt {0} not found", templatePath));
        return;
    }
    // Init runs before the outskirt's batch components are read.
    outskirt->Init();
    std::vector<Platform::CObject*> meshes;
    std::vector<Platform::CObject*> shadows;
    // Only batches marked static are merged; the others keep their separate renderers.
    for (const CBatchComponent* batch : outskirt->BatchComponents())
        if (batch->type == EBatchType::Static)
            AppendObjects(meshes, shadows, *batch);
    // Combined under the outskirt's own object, apart from the tiles, which were merged under the
    // generator.
    CombineUnder(outskirt->Object(), meshes, shadows);
}
}  // namespace Pexora
