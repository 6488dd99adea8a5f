#include "platform/render3d/placeholder_art.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>
#include <vector>

#include "platform/object/object.h"
#include "platform/object/world.h"
#include "platform/render3d/mesh_renderer.h"
#include "platform/render3d/placeholder_shader.h"
#include "platform/render3d/shader.h"

namespace
{
using Platform::CMesh;
using Platform::CMeshRenderer;
using Platform::CPlaceholderArt;
using Platform::EArtArena;
using Platform::EArtFamily;
using Platform::EArtTeam;
using Platform::EArtTile;

// Starts inverted, with Min above Max, so the first vertex sets both. Size() means something only
// once a vertex has been added.
struct SBounds
{
    glm::vec3 Min{1e9f};
    glm::vec3 Max{-1e9f};
    glm::vec3 Size() const { return Max - Min; }
};

SBounds Bounds(const CMesh& mesh)
{
    SBounds bounds;
    for (const auto& vertex : mesh.Vertices())
    {
        bounds.Min = glm::min(bounds.Min, vertex.Position);
        bounds.Max = glm::max(bounds.Max, vertex.Position);
    }
    return bounds;
}

// How many of the mesh's vertices are strongly blue and strongly red.
std::pair<int, int> BlueAndRedVertices(const CMesh& mesh)
{
    std::pair<int, int> counts{0, 0};
    for (const auto& vertex : mesh.Vertices())
    {
        // One channel must lead the other by more than 0.5, so white, grey and green parts count
        // for neither team.
        counts.first += vertex.Color.b > vertex.Color.r + 0.5f ? 1 : 0;
        counts.second += vertex.Color.r > vertex.Color.b + 0.5f ? 1 : 0;
    }
    return counts;
}

class PlaceholderArtTest : public ::testing::Test
{
protected:
    // Each call dresses a new object, which stays in the world, so meshes from several calls can
    // be compared side by side.
    const CMesh& Unit(EArtFamily family, int rank, EArtTeam team)
    {
        return *CPlaceholderArt::DressUnit(world.CreateObject("Unit"), family, rank, team).Mesh();
    }

    Platform::CWorld world;
};

TEST_F(PlaceholderArtTest, FamilyRankAndTeamShowInShapeSizeStripesAndColour)
{
    const CMesh& melee = Unit(EArtFamily::Melee, 1, EArtTeam::Player);
    const CMesh& ranged = Unit(EArtFamily::Ranged, 1, EArtTeam::Player);
    const CMesh& boss = Unit(EArtFamily::Boss, 1, EArtTeam::Enemy);
    EXPECT_NE(melee.Vertices().size(), ranged.Vertices().size()) << "box and sphere bodies";
    // Comparing ratios rather than absolute heights leaves the art free to change its scale.
    EXPECT_GT(Bounds(boss).Size().y, 1.7f * Bounds(melee).Size().y);

    const CMesh& rank2 = Unit(EArtFamily::Melee, 2, EArtTeam::Player);
    // Ranks 1 and 6 have the same number of vertices, so the greater depth in z is what shows the
    // higher tier.
    const CMesh& rank6 = Unit(EArtFamily::Melee, 6, EArtTeam::Player);
    EXPECT_GT(rank2.Vertices().size(), melee.Vertices().size()) << "a second stripe";
    EXPECT_EQ(rank6.Vertices().size(), melee.Vertices().size()) << "one stripe again, of the next tier";
    EXPECT_GT(Bounds(rank6).Size().z, Bounds(melee).Size().z);
    EXPECT_NEAR(Bounds(melee).Min.y, 0.0f, 0.02f) << "standing on the ground";

    // The same family and rank are used for both teams, so the colour counts can differ only
    // because of the team. Each side must show its own colour and none of the other's.
    const auto [playerBlue, playerRed] = BlueAndRedVertices(Unit(EArtFamily::Melee, 3, EArtTeam::Player));
    const auto [enemyBlue, enemyRed] = BlueAndRedVertices(Unit(EArtFamily::Melee, 3, EArtTeam::Enemy));
    EXPECT_GT(playerBlue, 0);
    EXPECT_EQ(playerRed, 0);
    EXPECT_EQ(enemyBlue, 0);
    EXPECT_GT(enemyRed, 0);
    // The addresses are compared: two objects dressed alike must point to one mesh, not to two
    // equal ones.
    EXPECT_EQ(&Unit(EArtFamily::Melee, 3, EArtTeam::Enemy), &Unit(EArtFamily::Melee, 3, EArtTeam::Enemy))
        << "equal units share one mesh";
}

TEST_F(PlaceholderArtTest, UnitMaterialIsItsOwnAndKnowsTheDissolveKeyword)
{
    Platform::CObject& a = world.CreateObject("A");
    Platform::CObject& b = world.CreateObject("B");
    CMeshRenderer& first = CPlaceholderArt::DressUnit(a, EArtFamily::Ranged, 4, EArtTeam::Player);
    CMeshRenderer& second = CPlaceholderArt::DressUnit(b, EArtFamily::Ranged, 4, EArtTeam::Player);
    ASSERT_NE(first.Material(), nullptr);
    EXPECT_EQ(first.Material()->Shader(), &Platform::CPlaceholderShader::Get());
    EXPECT_EQ(first.Material()->Shader()->Keywords(), std::vector<std::string>{"_DISSOLVE"});
    // Equal units share their mesh but not their material. If they shared both, one dying unit
    // would make all its equals dissolve with it.
    first.Material()->EnableKeyword("_DISSOLVE");
    EXPECT_FALSE(second.Material()->IsKeywordEnabled("_DISSOLVE"));
    // The renderer sits on a child of the dressed object, so code that starts from the unit has to
    // search its children.
    EXPECT_EQ(&first.Object().Transform().Parent()->Object(), &a);
}

TEST_F(PlaceholderArtTest, CellHasPlateAndTwoHighlightsOnTheirOwnObjects)
{
    Platform::CObject& cell = world.CreateObject("Cell");
    const Platform::SCellArt art = CPlaceholderArt::DressCell(cell);
    ASSERT_NE(art.Plate, nullptr);
    ASSERT_NE(art.Selected, nullptr);
    ASSERT_NE(art.Merge, nullptr);
    // A set drops repeated pointers, so a size of 3 proves that no two parts sit on the same
    // object and each can be switched on its own.
    const std::set<const Platform::CObject*> objects{&art.Plate->Object(), &art.Selected->Object(),
                                                     &art.Merge->Object()};
    EXPECT_EQ(objects.size(), 3u);
    EXPECT_EQ(art.Plate->Object().Name(), "Plate");
    EXPECT_LE(Bounds(*art.Plate->Mesh()).Size().x, 2.0f) << "within its 2 x 2 cell";
    EXPECT_LE(Bounds(*art.Selected->Mesh()).Size().x, 2.0f);
}

TEST_F(PlaceholderArtTest, EveryArenaHasItsOwnTilesOutskirtAndDiorama)
{
    // Tuples are used because a set needs an ordering, which glm vectors do not have.
    std::set<std::tuple<float, float, float>> groundColours;
    // The plate's top is measured once, before the loop, as the height limit for every ground tile
    // below.
    const float plateTop =
        Bounds(*CPlaceholderArt::DressCell(world.CreateObject("Cell")).Plate->Mesh()).Max.y;
    // The arenas are numbered 1 to 6, and the cast relies on that. A new arena needs a higher
    // limit here and in the count of colours after the loop.
    for (int value = 1; value <= 6; ++value)
    {
        const auto arena = static_cast<EArtArena>(value);
        SCOPED_TRACE(value);
        Platform::CObject& ground = world.CreateObject("Ground");
        CPlaceholderArt::DressTile(ground, arena, EArtTile::Ground, 0);
        const CMesh& floor = *ground.GetComponentInChildren<CMeshRenderer>()->Mesh();
        EXPECT_NEAR(Bounds(floor).Size().x, 2.0f, 1e-4f);
        // The first vertex stands for the colour of the whole floor. Two arenas with the same
        // ground colour would leave fewer than six entries in the set.
        const glm::vec3 colour = floor.Vertices()[0].Color;
        groundColours.emplace(colour.r, colour.g, colour.b);
        for (int variant = 0; variant < 3; ++variant)
        {
            Platform::CObject& tile = world.CreateObject("Ground");
            CPlaceholderArt::DressTile(tile, arena, EArtTile::Ground, variant);
            std::vector<CMeshRenderer*> parts;
            // All renderers of the tile are checked, not just the first, because a variant may add
            // parts that rise above the floor.
            tile.GetComponentsInChildren(parts);
            for (const CMeshRenderer* part : parts)
                EXPECT_LT(Bounds(*part->Mesh()).Max.y, plateTop) << "the floor never shows through a plate";
        }

        Platform::CObject& wall = world.CreateObject("Wall");
        CPlaceholderArt::DressTile(wall, arena, EArtTile::Wall, 1);
        const SBounds wallBounds = Bounds(*wall.GetComponentInChildren<CMeshRenderer>()->Mesh());
        EXPECT_GT(wallBounds.Max.y, 1.0f) << "the wall stands up";

        Platform::CObject& diorama = world.CreateObject("Diorama");
        CPlaceholderArt::DressDiorama(diorama, arena);
        const SBounds island = Bounds(*diorama.GetComponentInChildren<CMeshRenderer>()->Mesh());
        // With 4 units from one diorama to the next, a width of 3.5 leaves a gap of at least 0.5.
        EXPECT_LE(island.Size().x, 3.5f) << "dioramas stand 4 units apart";
        EXPECT_LE(island.Size().z, 3.5f);

        Platform::CObject& outskirt = world.CreateObject("Outskirt");
        CPlaceholderArt::DressOutskirt(outskirt, arena);
        EXPECT_GT(Bounds(*outskirt.GetComponentInChildren<CMeshRenderer>()->Mesh()).Size().x, 20.0f);
    }
    EXPECT_EQ(groundColours.size(), 6u);

    // The wall of a wall tile is on its -x side; a corner adds one on +z.
    Platform::CObject& wall = world.CreateObject("Wall");
    CPlaceholderArt::DressTile(wall, EArtArena::City, EArtTile::Wall, 0);
    Platform::CObject& corner = world.CreateObject("Corner");
    CPlaceholderArt::DressTile(corner, EArtArena::City, EArtTile::Corner, 0);
    // Only vertices higher than 0.5 are looked at, which leaves out the floor; its far edge would
    // otherwise decide the largest x.
    float wallMaxX = -1e9f;
    for (const auto& vertex : wall.GetComponentInChildren<CMeshRenderer>()->Mesh()->Vertices())
        if (vertex.Position.y > 0.5f)
            wallMaxX = std::max(wallMaxX, vertex.Position.x);
    EXPECT_LT(wallMaxX, -0.3f);
    // Asking for x above 0.5 rules out the wall on the -x side, so a tall vertex that also has z
    // above 0.3 must belong to the corner's second wall. One such vertex is enough.
    bool cornerWallOnPlusZ = false;
    for (const auto& vertex : corner.GetComponentInChildren<CMeshRenderer>()->Mesh()->Vertices())
        cornerWallOnPlusZ |= vertex.Position.y > 0.5f && vertex.Position.x > 0.5f && vertex.Position.z > 0.3f;
    EXPECT_TRUE(cornerWallOnPlusZ);
}

TEST_F(PlaceholderArtTest, ProjectileKindsDifferInColour)
{
    Platform::CObject& a = world.CreateObject("A");
    Platform::CObject& b = world.CreateObject("B");
    const CMesh& first = *CPlaceholderArt::DressProjectile(a, 1).Mesh();
    const CMesh& second = *CPlaceholderArt::DressProjectile(b, 2).Mesh();
    // As with the floors, the first vertex's colour is compared, so the kinds must differ there
    // and not just in some detail.
    EXPECT_NE(first.Vertices()[0].Color, second.Vertices()[0].Color);
    EXPECT_LE(Bounds(first).Size().x, 0.5f);
}
}  // namespace
