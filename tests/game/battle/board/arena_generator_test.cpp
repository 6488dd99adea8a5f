/*
 * Checks the tiles the arena generator lays: their kinds, turns and templates, the rectangle of
 * the floor inside the walls, the walkable surface over it, and when tiles are kept or laid anew.
 * Most tests use a rig with the usual board and call its Build first, as the generator is reached
 * through the arena. The rectangle test builds arenas of other board sizes and measures the ground
 * tiles itself, so that its expected values don't come from the rectangle under test.
 */
#include <algorithm>
#include <limits>

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "game/battle/arena/arena_level_controller.h"
#include "game/battle/board/arena_generator.h"
#include "game/battle/board/arena_nav_mesh.h"
#include "game/battle/board/arena_outskirt.h"
#include "game/battle/board/arena_part.h"
#include "game/model/graphics/batch_component.h"
#include "platform/object/object.h"
#include "platform/render3d/mesh_renderer.h"
#include "platform/render3d/static_batch.h"
#include "tests/game/battle/arena/arena_rig.h"
#include "tests/game/battle/battle_arena.h"

namespace PexoraTest
{
namespace
{
using namespace Pexora;

class ArenaGeneratorTest : public ::testing::Test
{
protected:
    CArenaGenerator& Generator() { return rig.Arena().Generator(); }
    // Tiles lie row by row: with a width of 6, tile (2, 3) is at 2 + 3 * 6 = 20. The indices are
    // not checked, so they must lie within the width and height.
    const CArenaPart* Part(int x, int y)
    {
        return Generator().Parts()[static_cast<size_t>(x + y * Generator().Width())];
    }

    CArenaRig rig;
};

TEST_F(ArenaGeneratorTest, TheArenaOfALevelIsTheOneWithTheGreatestUnlockLevelReached)
{
    rig.Build();
    // The pairs sit on both sides of a change where it matters: 10 is still Garden and 11 is City,
    // 40 is Excavations and 41 is Pyramid. Level 0 falls back on the first arena.
    const std::pair<int, EArena> cases[] = {
        {0, EArena::Garden}, {1, EArena::Garden},       {10, EArena::Garden},  {11, EArena::City},
        {21, EArena::Sewer}, {40, EArena::Excavations}, {41, EArena::Pyramid}, {60, EArena::LavaLand}};
    for (const auto& [level, arena] : cases)
        EXPECT_EQ(Generator().GetPlayerArena(level), arena) << level;
}

TEST_F(ArenaGeneratorTest, TheTilesRingTheBoardWithWallsAndCornersAroundAFloor)
{
    rig.Build();
    // The board of 4 by 6 gets one ring of tiles, making 6 by 8 = 48. That is 4 corners, 2 * (4 +
    // 6) = 20 walls and 24 ground tiles.
    ASSERT_EQ(Generator().Width(), 6);
    ASSERT_EQ(Generator().Height(), 8);
    ASSERT_EQ(Generator().Parts().size(), 48u);
    int counts[4] = {};
    for (const CArenaPart* part : Generator().Parts())
    {
        ASSERT_NE(part, nullptr);
        ++counts[ToInt(part->type)];
    }
    EXPECT_EQ(counts[ToInt(EArenaPart::Corner)], 4);
    EXPECT_EQ(counts[ToInt(EArenaPart::Wall)], 20);
    EXPECT_EQ(counts[ToInt(EArenaPart::Ground)], 24);

    EXPECT_EQ(Part(0, 0)->type, EArenaPart::Corner);
    // Tiles are 2 wide and centred on the origin, so the centres of the 6 columns run from -5 to 5
    // and those of the 8 rows from -7 to 7.
    EXPECT_EQ(Part(0, 0)->Transform().Position(), glm::vec3(-5.0f, 0.0f, -7.0f));
    // The four corners, then one wall from each side, then a ground tile, which is not turned.
    const std::pair<Vector2Int, float> turns[] = {{{0, 0}, 270.0f}, {{0, 7}, 0.0f},  {{5, 0}, 180.0f},
                                                  {{5, 7}, 90.0f},  {{0, 3}, 0.0f},  {{2, 0}, 270.0f},
                                                  {{5, 3}, 180.0f}, {{2, 7}, 90.0f}, {{2, 3}, 0.0f}};
    for (const auto& [tile, degrees] : turns)
    {
        const glm::quat expected = glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f));
        // A quaternion and its negative are the same rotation, so the absolute value of the dot
        // product is compared with 1.
        EXPECT_NEAR(std::abs(glm::dot(Part(tile.x, tile.y)->Transform().Rotation(), expected)), 1.0f, 1e-5f)
            << ToText(tile);
    }
    // The single corner template stands in every corner.
    EXPECT_EQ(Part(0, 0)->id, Part(5, 7)->id);
    // The floor has three templates: no tile repeats the one before it in its row or column.
    for (int y = 1; y < 7; ++y)
    {
        for (int x = 1; x < 5; ++x)
        {
            // The first floor column and row have a wall before them, not a floor tile, so they
            // are let through without a comparison.
            EXPECT_TRUE(x == 1 || Part(x, y)->id != Part(x - 1, y)->id) << x << "," << y;
            EXPECT_TRUE(y == 1 || Part(x, y)->id != Part(x, y - 1)->id) << x << "," << y;
        }
    }
    // The rectangle starts at the outer edge of the first ground tile: its centre at -3 less half
    // a tile gives -4, and -5 less 1 gives -6. The size is 4 * 2 by 6 * 2.
    const SArenaRect& rect = Generator().GetArenaRect();
    EXPECT_EQ(rect.X, -4.0f);
    EXPECT_EQ(rect.Z, -6.0f);
    EXPECT_EQ(rect.Width, 8.0f);
    EXPECT_EQ(rect.Depth, 12.0f);
    ASSERT_NE(Generator().Outskirt(), nullptr);
    // Every tile's meshes are merged for drawing, into far fewer batches than tiles.
    std::vector<const Platform::CStaticBatch*> batches;
    for (const CArenaPart* part : Generator().Parts())
    {
        ASSERT_NE(part->Batch(), nullptr);
        EXPECT_TRUE(part->Batch()->ShadowRenderers().empty())
            << "the placeholder tiles paint their shadows on";
        for (Platform::CRenderer* renderer : part->Batch()->MeshRenderers())
        {
            // The renderers come as the base class; a cast that fails would mean something other
            // than a mesh was put into the tile's batch.
            const auto* mesh = dynamic_cast<Platform::CMeshRenderer*>(renderer);
            ASSERT_NE(mesh, nullptr);
            ASSERT_TRUE(mesh->IsStaticBatched()) << part->Object().Name();
            batches.push_back(mesh->StaticBatch().get());
        }
    }
    // Equal pointers must stand side by side, because unique removes just neighbouring repeats.
    // The pointers are compared, not followed.
    std::sort(batches.begin(), batches.end());
    const auto distinct = std::unique(batches.begin(), batches.end()) - batches.begin();
    EXPECT_GE(distinct, 1);
    EXPECT_LT(distinct, 48);
}

class ArenaRectTest : public ::testing::TestWithParam<Vector2Int>
{
};

// The board is the floor inside the ring of walls: the rectangle spans exactly the ground tiles,
// odd boards included.
TEST_P(ArenaRectTest, TheRandomPointRectangleIsExactlyTheBoardsGroundTiles)
{
    const Vector2Int board = GetParam();
    CBattleArena battle;
    ASSERT_TRUE(battle.Build(7u, board.x, board.y));
    const CArenaGenerator& generator = battle.arena->Generator();
    constexpr float kMax = std::numeric_limits<float>::max();
    // Starts with the bounds inside out, so that the first ground tile sets all four.
    float minX = kMax, minZ = kMax, maxX = -kMax, maxZ = -kMax;
    int groundTiles = 0;
    for (const CArenaPart* part : generator.Parts())
    {
        if (part->type != EArenaPart::Ground)
            continue;
        ++groundTiles;
        const glm::vec3 centre = part->Transform().Position();
        // Positions are tile centres, so half a tile on either side gives the edges.
        minX = std::min(minX, centre.x - CArenaPart::kTileSize / 2.0f);
        maxX = std::max(maxX, centre.x + CArenaPart::kTileSize / 2.0f);
        minZ = std::min(minZ, centre.z - CArenaPart::kTileSize / 2.0f);
        maxZ = std::max(maxZ, centre.z + CArenaPart::kTileSize / 2.0f);
    }
    // Guards the measurement: with no ground tile found, the bounds would still hold their start
    // values.
    ASSERT_EQ(groundTiles, board.x * board.y);
    // The span must match the number of tiles as well; a gap or an overlap between them would
    // change it. For the 3 by 6 board it is 3 * 2 = 6.
    EXPECT_FLOAT_EQ(maxX - minX, static_cast<float>(board.x) * CArenaPart::kTileSize);
    EXPECT_FLOAT_EQ(maxZ - minZ, static_cast<float>(board.y) * CArenaPart::kTileSize);
    const SArenaRect& rect = generator.GetArenaRect();
    EXPECT_FLOAT_EQ(rect.X, minX);
    EXPECT_FLOAT_EQ(rect.Z, minZ);
    EXPECT_FLOAT_EQ(rect.Width, maxX - minX);
    EXPECT_FLOAT_EQ(rect.Depth, maxZ - minZ);
}

// Includes boards with an odd number of columns, where halving the size with integers would shift
// the rectangle by half a tile.
INSTANTIATE_TEST_SUITE_P(Boards, ArenaRectTest,
                         ::testing::Values(Vector2Int{3, 6}, Vector2Int{4, 6}, Vector2Int{5, 8},
                                           Vector2Int{10, 20}));

TEST_F(ArenaGeneratorTest, TheUnitsWalkOnTheFloorAndRandomPointsLieOnTheBoard)
{
    rig.Build();
    glm::vec3 sampled(0.0f);
    // The point is the centre of ground tile (1, 1), so the nearest walkable point must lie close
    // by.
    EXPECT_TRUE(rig.Arena().NavMesh().SamplePosition(glm::vec3(-3.0f, 0.0f, -5.0f), sampled));
    EXPECT_LT(glm::distance(sampled, glm::vec3(-3.0f, 0.0f, -5.0f)), 0.5f);
    const SArenaRect& rect = Generator().GetArenaRect();
    // The points are random, so one alone could lie inside by luck. The slack of 0.01 allows for
    // rounding at the edges.
    for (int i = 0; i < 50; ++i)
    {
        glm::vec3 point(0.0f);
        ASSERT_TRUE(rig.Arena().NavMesh().GetRandomPosition(point));
        EXPECT_GE(point.x, rect.X - 0.01f);
        EXPECT_LE(point.x, rect.X + rect.Width + 0.01f);
        EXPECT_GE(point.z, rect.Z - 0.01f);
        EXPECT_LE(point.z, rect.Z + rect.Depth + 0.01f);
    }
}

TEST_F(ArenaGeneratorTest, ARoundAtTheSameLevelKeepsTheTilesAndALevelUpLaysNewOnes)
{
    rig.Build();
    // A copy of the pointers: an equal list later means the very same tile objects, not just tiles
    // that look alike.
    const std::vector<CArenaPart*> first = Generator().Parts();
    const size_t loops = rig.services.Loops.size();
    rig.Arena().LevelController().Enable();
    EXPECT_EQ(Generator().Parts(), first);
    EXPECT_EQ(rig.services.Loops.size(), loops + 1) << "the ambience starts again";
    EXPECT_FALSE(rig.services.FadedLoops.empty());
    EXPECT_FLOAT_EQ(rig.services.LastFadeSeconds, CArenaSound::kFadeOutSeconds);

    // Level 11 is the first of the City arena, so enabling the round has to lay new tiles.
    rig.Progress().SetLevel(11);
    rig.Arena().LevelController().Enable();
    // The old pointers serve for comparison alone; their tiles may be gone and must not be
    // followed.
    EXPECT_NE(Generator().Parts(), first);
    EXPECT_EQ(Generator().ActiveArena(), EArena::City);
    EXPECT_EQ(Generator().ArenaLevel(), 11);
    EXPECT_EQ(rig.services.Loops.back(), EAudio::AmbientCity);
    // The step lets the removal of the old tiles take effect before the children are counted; 48
    // then means one full set and no leftovers.
    rig.Step();
    size_t tiles = 0;
    for (const Platform::CObject* child : Generator().Object().Children())
        tiles += child->GetComponent<CArenaPart>() != nullptr ? 1 : 0;
    EXPECT_EQ(tiles, 48u) << "the old tiles are gone";
}

TEST_F(ArenaGeneratorTest, TheSameSeedLaysTheSameArena)
{
    rig.Build();
    std::vector<int> first;
    // Build has already laid an arena, so it is released before the seeded one is made.
    Generator().Release();
    Generator().GenerateArena(EArena::Sewer, 12345);
    for (const CArenaPart* part : Generator().Parts())
        first.push_back(part->id);
    Generator().Release();
    Generator().GenerateArena(EArena::Sewer, 12345);
    std::vector<int> second;
    for (const CArenaPart* part : Generator().Parts())
        second.push_back(part->id);
    EXPECT_EQ(first, second);
}
}  // namespace
}  // namespace PexoraTest
