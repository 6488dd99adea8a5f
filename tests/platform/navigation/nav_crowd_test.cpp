/*
 * Checks that CNavCrowd steers agents over a mesh and keeps their state right while agents, meshes
 * and crowds come and go. The fixture builds a surface and a crowd on it; an agent takes part only
 * while enabled. SetDestination merely asks for a path, and the crowd's updates then work it out
 * and move the agent. Tests therefore step frames until a condition holds, and compare positions,
 * path state and log lines with the known geometry.
 */
#include <DetourCrowd.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include <glm/geometric.hpp>

#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_crowd.h"
#include "platform/navigation/nav_mesh_surface.h"
#include "platform/object/world.h"
#include "tests/common/allocation_counter.h"
#include "tests/common/log_capture.h"
#include "tests/platform/navigation/nav_test_geometry.h"

namespace
{
using PexoraTest::CLogCapture;
using Platform::CNavAgent;
using Platform::CNavCrowd;
using Platform::CNavMeshSurface;
using Platform::ENavPathStatus;
using Platform::SNavAgentSettings;

// At speed 2 an agent covers at most 0.067 units in one such step, a figure that several
// tolerances below rest on.
constexpr float kFrame = 1.0f / 30.0f;
// Enough frames to cross the arena several times at the speeds used here.
constexpr int kFrameLimit = 900;

// Limits in the tests follow from these values: 0.65 is the stopping distance with 0.05 of slack,
// and 0.8 is two radii. Fields not set here, such as Acceleration, keep their defaults.
SNavAgentSettings AntSettings()
{
    SNavAgentSettings settings;
    settings.Speed = 2.0f;
    settings.AngularSpeed = 240.0f;
    settings.Radius = 0.4f;
    settings.Height = 1.0f;
    settings.StoppingDistance = 0.6f;
    settings.AvoidanceQuality = Platform::ENavAvoidanceQuality::Low;
    return settings;
}

// Angle about the Y axis, in radians, of the turned +Z axis: 0 when facing +Z, and a quarter turn
// for +X, where atan2(1, 0) is 90 degrees. It jumps from 180 to -180 degrees, so differences need
// folding.
float Yaw(const glm::quat& rotation)
{
    const glm::vec3 forward = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    return std::atan2(forward.x, forward.z);
}

class NavCrowdTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const PexoraTest::SNavTestGeometry arena = PexoraTest::ArenaWithBlockAndIsland();
        // A failed build ends SetUp here, and the test body then does not run with a null crowd.
        ASSERT_EQ(surface.Build(arena.Vertices, arena.Indices), Platform::ENavMeshBuildResult::Success);
        crowd = std::make_unique<CNavCrowd>(surface);
    }

    // Warp comes first because enabling needs a position near the mesh. The checks are EXPECT,
    // since ASSERT cannot be used in a function that returns a value.
    std::unique_ptr<CNavAgent> MakeAgent(const glm::vec3& position,
                                         const SNavAgentSettings& settings = AntSettings())
    {
        auto agent = std::make_unique<CNavAgent>(*crowd, settings);
        EXPECT_TRUE(agent->Warp(position));
        EXPECT_TRUE(agent->SetEnabled(true));
        return agent;
    }

    // Steps the crowd until done() holds; the number of frames run, or -1 at the limit.
    int RunUntil(const std::function<bool()>& done, const std::function<void()>& eachFrame = {})
    {
        // Each round updates, then calls eachFrame, then asks done, so eachFrame also sees the
        // last frame and at least one update runs. Counting from 1 keeps every success above zero.
        // The limit of 900 frames is 30 seconds.
        for (int frame = 1; frame <= kFrameLimit; ++frame)
        {
            crowd->Update(kFrame);
            if (eachFrame)
                eachFrame();
            if (done())
                return frame;
        }
        return -1;
    }

    // An agent that was just given a destination still stands while its path is worked out;
    // without the check for a pending path it would count as settled. Being settled does not mean
    // that the goal was reached.
    static bool Settled(const CNavAgent& agent)
    {
        return !agent.PathPending() && glm::length(agent.Velocity()) < 1e-4f;
    }

    // Declared before the crowd, so it is destroyed after it.
    CNavMeshSurface surface;
    std::unique_ptr<CNavCrowd> crowd;
};

TEST_F(NavCrowdTest, AgentWalksAroundTheBlockAndStopsWithinStoppingDistance)
{
    auto agent = MakeAgent({0.0f, 0.0f, -4.0f});
    const glm::vec3 target(0.0f, 0.0f, 4.0f);
    ASSERT_TRUE(agent->SetDestination(target));
    EXPECT_TRUE(agent->PathPending());

    std::vector<float> remaining;
    const int frames =
        RunUntil([&] { return Settled(*agent); }, [&] { remaining.push_back(agent->RemainingDistance()); });
    ASSERT_GT(frames, 0) << "the agent never came to rest";

    EXPECT_EQ(agent->PathStatus(), ENavPathStatus::Complete);
    EXPECT_TRUE(agent->HasPath()) << "arriving keeps the path";
    const float distance = glm::distance(agent->Position(), target);
    EXPECT_LE(distance, 0.6f + 0.05f);
    // The agent may overshoot the 0.6 mark by one frame's walk at most: 0.6 - 2 / 30 is about
    // 0.533.
    EXPECT_GE(distance, 0.6f - 2.0f * kFrame) << "it halts as soon as it is within reach";
    EXPECT_LE(agent->RemainingDistance(), 0.6f);

    // The route bends round the block, so it is longer than the straight 8 units, and it shrinks.
    ASSERT_FALSE(remaining.empty());
    EXPECT_GT(remaining.front(), 8.2f);
    EXPECT_LT(remaining.front(), 10.0f);
    for (size_t i = 1; i < remaining.size(); ++i)
        EXPECT_LE(remaining[i], remaining[i - 1] + 0.02f) << "frame " << i;

    // A halted agent stays where it is.
    const glm::vec3 rest = agent->Position();
    for (int i = 0; i < 30; ++i)
        crowd->Update(kFrame);
    EXPECT_LT(glm::distance(agent->Position(), rest), 1e-3f);
}

TEST_F(NavCrowdTest, UnreachableTargetGivesAPartialPathToTheNearestEdge)
{
    auto agent = MakeAgent({0.0f, 0.0f, -4.0f});
    ASSERT_TRUE(agent->SetDestination({8.0f, 0.0f, 0.0f}));  // on the island
    ASSERT_GT(RunUntil([&] { return Settled(*agent); }), 0);
    EXPECT_EQ(agent->PathStatus(), ENavPathStatus::Partial);
    // The walkable edge facing the island is at x = 4.6; the agent halts within its stopping distance.
    EXPECT_GT(agent->Position().x, 4.6f - 0.6f - 0.1f);
    // The edge point nearest to the target at z = 0 is itself near z = 0, so the agent must not
    // end at a corner of the edge.
    EXPECT_LT(std::abs(agent->Position().z), 1.5f);
}

TEST_F(NavCrowdTest, NewDestinationAfterArrivalMovesTheAgentAgain)
{
    auto agent = MakeAgent({-3.0f, 0.0f, -5.0f});
    ASSERT_TRUE(agent->SetDestination({-3.0f, 0.0f, -3.0f}));
    ASSERT_GT(RunUntil([&] { return Settled(*agent); }), 0);
    // The agent has halted by now, so the halt must not outlast a new destination.
    ASSERT_TRUE(agent->SetDestination({3.0f, 0.0f, -3.0f}));
    ASSERT_GT(RunUntil([&] { return Settled(*agent); }), 0);
    EXPECT_LE(glm::distance(agent->Position(), glm::vec3(3.0f, 0.0f, -3.0f)), 0.65f);
}

// A standing agent's remaining distance is kept between frames; a new goal nearby must still show.
TEST_F(NavCrowdTest, RemainingDistanceOfAStandingAgentFollowsANewGoal)
{
    auto agent = MakeAgent({-3.0f, 0.0f, -5.0f});
    ASSERT_TRUE(agent->SetDestination({-3.0f, 0.0f, -3.0f}));
    ASSERT_GT(RunUntil([&] { return Settled(*agent); }), 0);
    const float atGoal = agent->RemainingDistance();
    crowd->Update(kFrame);
    // Compared exactly: with no new goal, another frame must not shift the value at all.
    EXPECT_EQ(agent->RemainingDistance(), atGoal);

    // The agent rests about 0.6 short of z = -3, near z = -3.6, so this goal is about 1.6 away. A
    // value kept from the old goal would still say about 0.6.
    const glm::vec3 nearby(-3.0f, 0.0f, -2.0f);
    ASSERT_TRUE(agent->SetDestination(nearby));
    // Waits for the path only, not for arrival, so the distance is checked while there is still
    // way to go.
    ASSERT_GT(RunUntil([&] { return !agent->PathPending(); }), 0);
    EXPECT_NEAR(agent->RemainingDistance(), glm::distance(agent->Position(), nearby), 0.05f);
}

// The length of the rest of the path as Detour's own corners of the agent's corridor give it.
float CornerPathLength(dtCrowd& crowd, const CNavAgent& agent, const CNavMeshSurface& surface, int& polys)
{
    // getAgentCount is the crowd's capacity and not the number of live agents, so free slots have
    // to be skipped. The match is by the CNavAgent pointer that the crowd keeps in userData.
    for (int i = 0; i < crowd.getAgentCount(); ++i)
    {
        dtCrowdAgent& raw = *crowd.getEditableAgent(i);
        if (!raw.active || raw.params.userData != &agent)
            continue;
        constexpr int kMaxCorners = 32;
        // Three floats for each corner. A path with more than 32 corners would be measured only up
        // to the last one that fits.
        float corners[kMaxCorners * 3];
        unsigned char flags[kMaxCorners];
        dtPolyRef refs[kMaxCorners];
        const int count =
            raw.corridor.findCorners(corners, flags, refs, kMaxCorners, surface.Query(), crowd.getFilter(0));
        // Set only when the agent is found; the caller uses it to tell whether the corridor was a
        // single polygon.
        polys = raw.corridor.getPathCount();
        float length = 0.0f;
        // Measuring starts at the corridor's own position and adds one straight piece per corner:
        // pieces of 3 and 4 units give 7.
        glm::vec3 from(raw.corridor.getPos()[0], raw.corridor.getPos()[1], raw.corridor.getPos()[2]);
        for (int c = 0; c < count; ++c)
        {
            const glm::vec3 corner(corners[c * 3], corners[c * 3 + 1], corners[c * 3 + 2]);
            length += glm::distance(from, corner);
            from = corner;
        }
        return length;
    }
    // Reached only when no active slot belongs to the agent. The failure is recorded without
    // ending the test, because a value must still be returned.
    ADD_FAILURE() << "the agent is not in the crowd";
    return 0.0f;
}

// Standing agents are asked for the rest of their path every frame and the answer takes shortcuts
// where the corridor is one polygon: it must still be Detour's to the bit, for goals on the agent,
// within the corridor's reach of it, nearby and round the block, while a passer-by pushes it about.
TEST_F(NavCrowdTest, RemainingDistanceIsTheCornerPathLengthToTheBit)
{
    const glm::vec3 stand(-3.0f, 0.0f, -5.0f);
    const glm::vec3 goals[] = {stand,
                               stand + glm::vec3(0.005f, 0.0f, 0.0f),
                               stand + glm::vec3(0.3f, 0.0f, 0.2f),
                               stand + glm::vec3(0.0f, 0.0f, 1.5f),
                               {3.0f, 0.0f, 4.0f}};
    // Counts the compared frames whose corridor was one polygon. The check at the end keeps the
    // test from passing without ever reaching the shortcut.
    int onePolygon = 0;
    for (const glm::vec3& goal : goals)
    {
        SCOPED_TRACE(testing::Message() << "goal " << goal.x << ", " << goal.z);
        auto agent = MakeAgent(stand);
        // Walks along z = -5 from x = -5 towards x = -1, straight through the place at x = -3
        // where the other agent stands.
        auto passer = MakeAgent({-5.0f, 0.0f, -5.0f});
        ASSERT_TRUE(agent->SetDestination(goal));
        ASSERT_TRUE(passer->SetDestination({-1.0f, 0.0f, -5.0f}));
        for (int frame = 0; frame < 120; ++frame)
        {
            crowd->Update(kFrame);
            // Until the path is worked out there is no final corridor to measure.
            if (agent->PathPending())
                continue;
            int polys = 0;
            const float expected = CornerPathLength(*crowd->Raw(), *agent, surface, polys);
            // There is no tolerance here, so even adding the same pieces in another order could
            // break the match.
            EXPECT_EQ(agent->RemainingDistance(), expected) << "frame " << frame;
            onePolygon += polys == 1 ? 1 : 0;
        }
    }
    EXPECT_GT(onePolygon, 0) << "no frame had a corridor of one polygon";
}

TEST_F(NavCrowdTest, AgentsCrossingHeadOnDoNotOverlap)
{
    auto left = MakeAgent({-3.5f, 0.0f, -4.0f});
    auto right = MakeAgent({3.5f, 0.0f, -4.0f});
    ASSERT_TRUE(left->SetDestination({3.5f, 0.0f, -4.0f}));
    ASSERT_TRUE(right->SetDestination({-3.5f, 0.0f, -4.0f}));

    // Starts at the largest float, so the first frame's distance replaces it.
    float closest = std::numeric_limits<float>::max();
    const int frames =
        RunUntil([&] { return Settled(*left) && Settled(*right); },
                 [&] { closest = std::min(closest, glm::distance(left->Position(), right->Position())); });
    ASSERT_GT(frames, 0);
    EXPECT_GE(closest, 0.8f - 0.1f) << "two radii of 0.4, with a little give";
    EXPECT_LE(glm::distance(left->Position(), glm::vec3(3.5f, 0.0f, -4.0f)), 0.65f);
    EXPECT_LE(glm::distance(right->Position(), glm::vec3(-3.5f, 0.0f, -4.0f)), 0.65f);
}

TEST_F(NavCrowdTest, FacingTurnsNoFasterThanTheAngularSpeed)
{
    SNavAgentSettings settings = AntSettings();
    // 90 degrees a second is 3 degrees a frame, so the half turn takes about 60 frames.
    settings.AngularSpeed = 90.0f;
    // One frame could add 3.3 units per second, more than the top speed of 2, so speeding up does
    // not hold the agent back.
    settings.Acceleration = 100.0f;
    auto agent = MakeAgent({3.0f, 0.0f, 6.0f}, settings);
    ASSERT_NEAR(Yaw(agent->Rotation()), 0.0f, 1e-5f);         // facing +Z
    ASSERT_TRUE(agent->SetDestination({3.0f, 0.0f, -6.0f}));  // straight behind

    float previous = 0.0f;
    float turned = 0.0f;
    RunUntil([&] { return std::abs(turned) > glm::radians(179.0f) || Settled(*agent); },
             [&]
             {
                 const float yaw = Yaw(agent->Rotation());
                 // Folds the difference into half a turn either way: from 179 to -178 degrees is a
                 // step of 3, not of -357.
                 const float step = std::remainder(yaw - previous, glm::two_pi<float>());
                 EXPECT_LE(std::abs(step), glm::radians(90.0f) * kFrame + 1e-4f);
                 // Adding up signed steps gives the whole turn, which the yaw alone would hide
                 // where it wraps.
                 turned += step;
                 previous = yaw;
             });
    EXPECT_GT(std::abs(turned), glm::radians(179.0f)) << "it ends up facing the way it walks";
}

TEST_F(NavCrowdTest, OwnerTransformFollowsTheAgent)
{
    Platform::CWorld world;
    Platform::CObject& ant = world.CreateObject("Ant");
    // Half a unit above the floor, so that the snap onto the mesh can be seen.
    ant.Transform().SetPosition({2.0f, 0.5f, 2.0f});
    CNavAgent agent(*crowd, AntSettings());
    // The owner is set before enabling because this agent was never warped: it takes its starting
    // place from the owner.
    agent.SetOwner(&ant);
    ASSERT_TRUE(agent.SetEnabled(true));
    EXPECT_NEAR(ant.Transform().Position().y, 0.0f, 0.1f) << "enabling snaps the owner onto the mesh";

    ASSERT_TRUE(agent.SetDestination({4.0f, 0.0f, 2.0f}));
    ASSERT_GT(RunUntil([&] { return Settled(agent); }), 0);
    EXPECT_EQ(ant.Transform().Position(), agent.Position());
    EXPECT_NEAR(Yaw(ant.Transform().Rotation()), glm::radians(90.0f), 0.05f) << "faces +X, the way it walked";
}

// The crowd steps only its enabled agents: one that leaves, wherever it stood among them, stops
// moving its owner, and the others go on being steered and followed.
TEST_F(NavCrowdTest, AgentsLeavingTheCrowdLeaveTheOthersSteered)
{
    Platform::CWorld world;
    constexpr glm::vec3 kWalk(2.5f, 0.0f, 0.0f);
    const glm::vec3 starts[] = {{1.5f, 0.0f, 2.0f}, {1.5f, 0.0f, 4.0f}, {1.5f, 0.0f, 6.0f}};
    std::vector<std::unique_ptr<CNavAgent>> agents;
    std::vector<Platform::CObject*> ants;
    for (const glm::vec3& start : starts)
    {
        ants.push_back(&world.CreateObject("Ant"));
        agents.push_back(MakeAgent(start));
        agents.back()->SetOwner(ants.back());
        ASSERT_TRUE(agents.back()->SetDestination(start + kWalk));
    }
    crowd->Update(kFrame);
    // The first of the three leaves, so the two that stay are those after it.
    ASSERT_TRUE(agents[0]->SetEnabled(false));
    const glm::vec3 left = ants[0]->Transform().Position();
    ASSERT_GT(RunUntil([&] { return Settled(*agents[1]) && Settled(*agents[2]); }), 0);
    EXPECT_EQ(ants[0]->Transform().Position(), left) << "the agent that left moves its owner no more";
    for (size_t i = 1; i < agents.size(); ++i)
    {
        EXPECT_EQ(ants[i]->Transform().Position(), agents[i]->Position());
        // Each goal is 2.5 away and agents halt about 0.6 short of it, so roughly 1.9 units are
        // walked; 1.5 leaves some slack.
        EXPECT_GT(agents[i]->Position().x, starts[i].x + 1.5f) << "agent " << i << " walked on";
    }

    ASSERT_TRUE(agents[0]->SetEnabled(true));
    ASSERT_TRUE(agents[0]->SetDestination(starts[0] + kWalk));
    ASSERT_GT(RunUntil([&] { return Settled(*agents[0]); }), 0);
    EXPECT_EQ(ants[0]->Transform().Position(), agents[0]->Position()) << "and is followed again once back";
}

TEST_F(NavCrowdTest, StoppedAgentKeepsItsPathAndResumes)
{
    auto agent = MakeAgent({-3.0f, 0.0f, -5.0f});
    ASSERT_TRUE(agent->SetDestination({3.0f, 0.0f, -5.0f}));
    // Two units into a walk of six, so the agent is stopped while moving.
    RunUntil([&] { return agent->Position().x > -1.0f; });
    agent->SetStopped(true);
    const glm::vec3 held = agent->Position();
    for (int i = 0; i < 30; ++i)
        crowd->Update(kFrame);
    // Leaves no room for coasting, as a single frame at full speed would already cover 0.067.
    EXPECT_LT(glm::distance(agent->Position(), held), 1e-3f);
    EXPECT_TRUE(agent->HasPath());

    // No new destination is given: the agent has to go on with the path it kept.
    agent->SetStopped(false);
    ASSERT_GT(RunUntil([&] { return Settled(*agent); }), 0);
    EXPECT_LE(glm::distance(agent->Position(), glm::vec3(3.0f, 0.0f, -5.0f)), 0.65f);
}

TEST_F(NavCrowdTest, ResetPathDropsThePath)
{
    auto agent = MakeAgent({-3.0f, 0.0f, -5.0f});
    ASSERT_TRUE(agent->SetDestination({3.0f, 0.0f, -5.0f}));
    // Waits until the path is worked out, so that ResetPath drops a finished path and not a mere
    // request.
    RunUntil([&] { return agent->HasPath() && !agent->PathPending(); });
    agent->ResetPath();
    EXPECT_FALSE(agent->HasPath());
    EXPECT_EQ(agent->PathStatus(), ENavPathStatus::None);
    // Infinity and not zero, so an agent without a path never looks as if it had arrived.
    EXPECT_EQ(agent->RemainingDistance(), std::numeric_limits<float>::infinity());
    ASSERT_GT(RunUntil([&] { return Settled(*agent); }), 0);
    EXPECT_LT(agent->Position().x, 0.0f) << "it slows down where it was, not at the old target";
}

TEST_F(NavCrowdTest, WarpMovesAtOnceAndRefusesPointsOffTheMesh)
{
    auto agent = MakeAgent({-3.0f, 0.0f, -5.0f});
    ASSERT_TRUE(agent->SetDestination({3.0f, 0.0f, -5.0f}));
    // A warp succeeds in the middle of a walk. It drops the path, which began somewhere else, but
    // leaves the agent enabled.
    ASSERT_TRUE(agent->Warp({2.0f, 0.0f, 5.0f}));
    EXPECT_LT(glm::distance(agent->Position(), glm::vec3(2.0f, 0.0f, 5.0f)), 0.1f);
    EXPECT_FALSE(agent->HasPath());
    EXPECT_TRUE(agent->IsEnabled());

    EXPECT_FALSE(agent->Warp({40.0f, 0.0f, 0.0f}));
    // A refused warp changes nothing, so the agent is still where the first one put it.
    EXPECT_LT(glm::distance(agent->Position(), glm::vec3(2.0f, 0.0f, 5.0f)), 0.1f);
}

TEST_F(NavCrowdTest, DisabledAgentTakesNoDestination)
{
    // Never enabled, so it has no place in the crowd. The request is refused and logged, and no
    // path appears.
    CNavAgent agent(*crowd, AntSettings());
    CLogCapture log;
    EXPECT_FALSE(agent.SetDestination({1.0f, 0.0f, 1.0f}));
    EXPECT_TRUE(log.Contains("Navigation agent cannot take a destination"));
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(agent.RemainingDistance(), std::numeric_limits<float>::infinity());
}

TEST_F(NavCrowdTest, DestinationOffTheMeshIsRefused)
{
    auto agent = MakeAgent({-3.0f, 0.0f, -5.0f});
    EXPECT_FALSE(agent->SetDestination({40.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(agent->HasPath());
}

TEST_F(NavCrowdTest, EnablingFarFromTheMeshFailsAndIsLogged)
{
    Platform::CWorld world;
    Platform::CObject& ant = world.CreateObject("Ant");
    ant.Transform().SetPosition({40.0f, 0.0f, 0.0f});
    CNavAgent agent(*crowd, AntSettings());
    // Enabling looks for the mesh around the owner's position, here x = 40, far outside the arena.
    agent.SetOwner(&ant);
    CLogCapture log;
    EXPECT_FALSE(agent.SetEnabled(true));
    EXPECT_FALSE(agent.IsEnabled());
    EXPECT_TRUE(log.Contains("too far from the navigation mesh"));
}

TEST_F(NavCrowdTest, FullCrowdRefusesAnotherAgent)
{
    // A second crowd on the same surface with room for one agent. Creating an agent takes no slot,
    // only enabling it does, so both can be constructed.
    CNavCrowd small(surface, {.MaxAgents = 1, .MaxAgentRadius = 1.0f});
    CNavAgent first(small, AntSettings());
    CNavAgent second(small, AntSettings());
    CLogCapture log;
    EXPECT_TRUE(first.SetEnabled(true));
    EXPECT_FALSE(second.SetEnabled(true));
    EXPECT_TRUE(log.Contains("the crowd is full (1 agents)"));
    first.SetEnabled(false);
    EXPECT_TRUE(second.SetEnabled(true)) << "a freed slot is taken again";
}

TEST_F(NavCrowdTest, OutOfRangeSettingsAreRejected)
{
    CNavAgent agent(*crowd, AntSettings());
    SNavAgentSettings bad = AntSettings();
    bad.Radius = 0.0f;
    CLogCapture log;
    EXPECT_FALSE(agent.SetSettings(bad));
    EXPECT_TRUE(log.Contains("Navigation agent settings rejected"));
    // The whole set was refused, so the old radius of 0.4 still applies.
    EXPECT_EQ(agent.Settings().Radius, 0.4f);
}

TEST_F(NavCrowdTest, RebuildKeepsEnabledAgentsAndTheirDestinations)
{
    auto walker = MakeAgent({-3.0f, 0.0f, -5.0f});
    auto idle = MakeAgent({3.0f, 0.0f, 5.0f});
    ASSERT_TRUE(walker->SetDestination({3.0f, 0.0f, -5.0f}));
    RunUntil([&] { return walker->Position().x > -1.0f; });
    const glm::vec3 before = walker->Position();

    // A plain floor without the block and the island. Building it on the same surface replaces the
    // mesh under a crowd that is in use.
    const PexoraTest::SNavTestGeometry wider = PexoraTest::SNavTestGeometry{}.Floor(-6, -8, 6, 8);
    ASSERT_EQ(surface.Build(wider.Vertices, wider.Indices), Platform::ENavMeshBuildResult::Success);
    ASSERT_TRUE(crowd->IsReady());
    EXPECT_TRUE(walker->IsEnabled());
    EXPECT_TRUE(idle->IsEnabled());
    // No update has run since the rebuild, so the walker may have been snapped onto the new mesh
    // but must not have walked.
    EXPECT_LT(glm::distance(walker->Position(), before), 0.05f);
    // Either state will do: the route may still be waiting to be worked out on the new mesh.
    EXPECT_TRUE(walker->PathPending() || walker->HasPath());

    // The destination is not set again, so arriving proves that it outlived the rebuild.
    ASSERT_GT(RunUntil([&] { return Settled(*walker); }), 0);
    EXPECT_LE(glm::distance(walker->Position(), glm::vec3(3.0f, 0.0f, -5.0f)), 0.65f);
}

TEST_F(NavCrowdTest, RebuildDropsAgentsThatNoLongerStandOnTheMesh)
{
    auto agent = MakeAgent({-3.0f, 0.0f, -5.0f});
    // The new floor spans x from 20 to 30, so the agent at x = -3 has nothing under it.
    const PexoraTest::SNavTestGeometry elsewhere = PexoraTest::SNavTestGeometry{}.Floor(20, -5, 30, 5);
    CLogCapture log;
    ASSERT_EQ(surface.Build(elsewhere.Vertices, elsewhere.Indices), Platform::ENavMeshBuildResult::Success);
    EXPECT_FALSE(agent->IsEnabled());
    EXPECT_TRUE(log.Contains("too far from the navigation mesh"));
    // An agent that was dropped stays usable: it can be warped while disabled and then join again.
    EXPECT_TRUE(agent->Warp({25.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(agent->SetEnabled(true));
}

TEST_F(NavCrowdTest, CrowdMadeBeforeTheMeshStartsWithIt)
{
    CNavMeshSurface later;
    CNavCrowd waiting(later);
    EXPECT_FALSE(waiting.IsReady());
    EXPECT_EQ(waiting.Raw(), nullptr);
    const PexoraTest::SNavTestGeometry floor = PexoraTest::SNavTestGeometry{}.Floor(-5, -5, 5, 5);
    // Nothing is called on the crowd itself; it has to learn of the new mesh from the surface.
    ASSERT_EQ(later.Build(floor.Vertices, floor.Indices), Platform::ENavMeshBuildResult::Success);
    EXPECT_TRUE(waiting.IsReady());
    EXPECT_NE(waiting.Raw(), nullptr);
}

TEST_F(NavCrowdTest, AgentsOutliveTheirCrowdAndSurface)
{
    auto agent = MakeAgent({-3.0f, 0.0f, -5.0f});
    auto other = std::make_unique<CNavMeshSurface>();
    const PexoraTest::SNavTestGeometry floor = PexoraTest::SNavTestGeometry{}.Floor(-5, -5, 5, 5);
    ASSERT_EQ(other->Build(floor.Vertices, floor.Indices), Platform::ENavMeshBuildResult::Success);
    auto otherCrowd = std::make_unique<CNavCrowd>(*other);
    CNavAgent orphan(*otherCrowd, AntSettings());
    ASSERT_TRUE(orphan.SetEnabled(true));

    other.reset();  // the surface goes first: its crowd lets go of every agent
    EXPECT_FALSE(otherCrowd->IsReady());
    EXPECT_FALSE(orphan.IsEnabled());
    otherCrowd.reset();
    CLogCapture log;
    // The agent must know that its crowd is gone, so enabling fails with a log line and does not
    // reach for it.
    EXPECT_FALSE(orphan.SetEnabled(true));
    EXPECT_TRUE(log.Contains("there is no navigation mesh"));

    // The agent outlives this crowd too, so neither its later calls nor its destructor may rely on
    // one.
    crowd.reset();  // agent still alive
    EXPECT_FALSE(agent->IsEnabled());
    EXPECT_NEAR(agent->Position().x, -3.0f, 0.05f) << "keeps its last position";
}

TEST_F(NavCrowdTest, UpdateAllocatesNothing)
{
    std::vector<std::unique_ptr<CNavAgent>> agents;
    for (int i = 0; i < 8; ++i)
    {
        // Starts run from x = -4 to 3 and goals from 4 to -3, so the routes cross and the agents
        // have to avoid each other.
        agents.push_back(MakeAgent({-4.0f + static_cast<float>(i), 0.0f, -6.0f}));
        ASSERT_TRUE(agents.back()->SetDestination({4.0f - static_cast<float>(i), 0.0f, 6.0f}));
    }
    // These updates come before counting starts, so whatever the first frames set up, such as the
    // new paths, is not held against the crowd.
    for (int i = 0; i < 10; ++i)
        crowd->Update(kFrame);
    // Counts from its construction on, so it is created right before the 120 measured updates,
    // which are 4 seconds of walking.
    const PexoraTest::CAllocationCounter allocations;
    for (int i = 0; i < 120; ++i)
        crowd->Update(kFrame);
    EXPECT_EQ(allocations.Count(), 0u);
}
}  // namespace
