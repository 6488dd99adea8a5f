/*
 * Checks that a navigation mesh built from triangles answers nearest-point queries, gives way to a
 * successful rebuild and outlives a failed one. The fixture builds the arena before each of its
 * tests, so their first query already has a mesh to search. Two tests walk tables of cases under a
 * scoped trace, which names the row in any failure. The last test stands outside the fixture
 * because it needs a surface on which nothing was built.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/navigation/nav_mesh_surface.h"
#include "tests/common/log_capture.h"
#include "tests/platform/navigation/nav_test_geometry.h"

namespace
{
using PexoraTest::CLogCapture;
using PexoraTest::SNavTestGeometry;
using Platform::CNavMeshSurface;
using Platform::ENavMeshBuildResult;

class NavMeshSurfaceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const SNavTestGeometry arena = PexoraTest::ArenaWithBlockAndIsland();
        // A fatal failure in SetUp keeps the test body from running, so no query is judged against
        // an arena that was not built.
        ASSERT_EQ(surface.Build(arena.Vertices, arena.Indices), ENavMeshBuildResult::Success);
    }

    CNavMeshSurface surface;
};

struct SSampleCase
{
    const char* Name;
    glm::vec3 Point;
    float MaxDistance;
    bool Found;
    glm::vec3 Expected;  // checked only when found
    // Allowed error on each axis by itself, not as a straight-line distance.
    float Tolerance;
};

TEST_F(NavMeshSurfaceTest, SamplePositionFindsTheNearestMeshPointWithinReach)
{
    // The floor's walkable edge lies an agent radius (0.4) inside the 10 x 14 rectangle.
    const SSampleCase cases[] = {
        {"above the floor", {2.0f, 0.4f, 3.0f}, 1.0f, true, {2.0f, 0.0f, 3.0f}, 0.1f},
        {"beside the floor", {5.5f, 0.0f, 3.0f}, 2.0f, true, {4.6f, 0.0f, 3.0f}, 0.15f},
        {"on top of the block", {0.0f, 1.0f, 0.0f}, 0.5f, true, {0.0f, 0.8f, 0.0f}, 0.1f},
        {"high above", {2.0f, 10.0f, 3.0f}, 2.0f, false, {}, 0.0f},
        {"far off", {30.0f, 0.0f, 0.0f}, 5.0f, false, {}, 0.0f},
        // Inside the search box on each axis, yet farther than the distance allows.
        {"diagonally off a corner", {5.35f, 0.0f, 7.35f}, 0.85f, false, {}, 0.0f},
        {"negative distance", {2.0f, 0.0f, 3.0f}, -1.0f, false, {}, 0.0f},
    };
    for (const SSampleCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        // No expected point lies near -99, so this start value shows both a hit that wrote nothing
        // and a miss that wrote something.
        glm::vec3 result(-99.0f);
        EXPECT_EQ(surface.SamplePosition(c.Point, c.MaxDistance, result), c.Found);
        if (c.Found)
        {
            EXPECT_NEAR(result.x, c.Expected.x, c.Tolerance);
            EXPECT_NEAR(result.y, c.Expected.y, c.Tolerance);
            EXPECT_NEAR(result.z, c.Expected.z, c.Tolerance);
        }
        else
            EXPECT_EQ(result, glm::vec3(-99.0f)) << "a miss leaves the result alone";
    }
}

TEST_F(NavMeshSurfaceTest, RebuildReplacesTheMesh)
{
    const SNavTestGeometry moved = SNavTestGeometry{}.Floor(20, -5, 30, 5);
    ASSERT_EQ(surface.Build(moved.Vertices, moved.Indices), ENavMeshBuildResult::Success);
    glm::vec3 result;
    // The old mesh had the block's top only 0.8 above this point, within the reach of 2. A miss
    // therefore shows that the arena is gone, not merely that the new floor was added.
    EXPECT_FALSE(surface.SamplePosition({0.0f, 0.0f, 0.0f}, 2.0f, result));
    EXPECT_TRUE(surface.SamplePosition({25.0f, 0.0f, 0.0f}, 1.0f, result));
}

struct SBuildFailureCase
{
    const char* Name;
    SNavTestGeometry Geometry;
    Platform::SNavMeshBuildSettings Settings;
    ENavMeshBuildResult Expected;
};

std::vector<SBuildFailureCase> BuildFailureCases()
{
    const SNavTestGeometry floor = SNavTestGeometry{}.Floor(-5, -5, 5, 5);
    SNavTestGeometry brokenIndex = floor;
    // The floor has four vertices, so 0 to 3 are the valid indices.
    brokenIndex.Indices.back() = 99;
    SNavTestGeometry looseIndex = floor;
    // Six indices become seven, which leaves one without a triangle. The index itself is valid, so
    // only the count is wrong.
    looseIndex.Indices.push_back(0);
    SNavTestGeometry upsideDown;
    // These corners run the opposite way round from those in Floor, so the normals point down. The
    // triangles are well formed, which is why the expected result is a lack of walkable area and
    // not invalid geometry.
    upsideDown.Quad({-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5});
    Platform::SNavMeshBuildSettings noCells;
    noCells.CellSize = 0.0f;
    Platform::SNavMeshBuildSettings eightSided;
    eightSided.VertsPerPoly = 8;
    return {
        {"no triangles", SNavTestGeometry{}, {}, ENavMeshBuildResult::InvalidGeometry},
        {"index past the vertices", brokenIndex, {}, ENavMeshBuildResult::InvalidGeometry},
        {"indices not in threes", looseIndex, {}, ENavMeshBuildResult::InvalidGeometry},
        {"floor facing down", upsideDown, {}, ENavMeshBuildResult::NoWalkableArea},
        {"zero cell size", floor, noCells, ENavMeshBuildResult::InvalidSettings},
        {"too many polygon sides", floor, eightSided, ENavMeshBuildResult::InvalidSettings},
    };
}

TEST_F(NavMeshSurfaceTest, FailedBuildIsLoggedAndKeepsTheOldMesh)
{
    for (const SBuildFailureCase& c : BuildFailureCases())
    {
        SCOPED_TRACE(c.Name);
        CLogCapture log;
        // Every row sets its own settings, so the zero cell size of one row cannot carry over into
        // the next. The surface itself is shared, so the mesh from SetUp has to survive all the
        // failures in turn.
        surface.SetSettings(c.Settings);
        EXPECT_EQ(surface.Build(c.Geometry.Vertices, c.Geometry.Indices), c.Expected);
        EXPECT_EQ(log.Count("Navigation mesh not built: "), 1u);
        glm::vec3 result;
        EXPECT_TRUE(surface.SamplePosition({2.0f, 0.0f, 3.0f}, 1.0f, result));
    }
}

TEST(NavMeshSurfaceEmptyTest, QueriesWithoutAMeshFindNothing)
{
    CNavMeshSurface surface;
    glm::vec3 result;
    EXPECT_FALSE(surface.HasMesh());
    EXPECT_FALSE(surface.SamplePosition({0.0f, 0.0f, 0.0f}, 10.0f, result));
}
}  // namespace
