/*
 * Checks which objects the static batchers hand over for merging, and under which root. A
 * recording combiner is installed for each test in place of a real merge, so a bake can be read
 * back as a list of batches. The tests go from a single batcher through the automatic one, which
 * holds several batches, to a scene component and InitAll, which start other batchers. Problems
 * such as an empty batcher or a destroyed one are expected in the log.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/presentation/batching/static_batch_combiner.h"
#include "engine/presentation/batching/static_batcher.h"
#include "engine/presentation/batching/static_batcher_automatic.h"
#include "engine/presentation/batching/static_batcher_scene.h"
#include "engine/presentation/widgets/vertex_info.h"
#include "platform/object/world.h"
#include "tests/common/log_capture.h"

namespace
{
using namespace VelmoEngine;

// Records each merge: the objects and the root they went under.
class CRecordingCombiner final : public IStaticBatchCombiner
{
public:
    struct SBatch
    {
        std::vector<Platform::CObject*> Objects;
        Platform::CObject* Root = nullptr;
    };
    void Combine(std::span<Platform::CObject* const> objects, Platform::CObject& root) override
    {
        // The span only views the caller's objects, so they are copied to be still readable after
        // the call.
        batches.push_back({{objects.begin(), objects.end()}, &root});
    }
    std::vector<SBatch> batches;
};

class StaticBatcherTest : public ::testing::Test
{
protected:
    void SetUp() override { CStaticBatchCombiner::Install(&combiner); }
    // The installed combiner is a member of the fixture, so it is taken out before the fixture is
    // destroyed and no pointer to it stays behind.
    void TearDown() override { CStaticBatchCombiner::Install(nullptr); }

    Platform::CWorld world;
    CRecordingCombiner combiner;
    Platform::CObject& rock = world.CreateObject("Rock");
    Platform::CObject& tree = world.CreateObject("Tree");
};

TEST_F(StaticBatcherTest, ABatcherWithoutObjectsSaysSoAndMergesNothing)
{
    PexoraTest::CLogCapture log;
    world.CreateObject("Batcher").AddComponent<CStaticBatcher>()->Init();
    EXPECT_TRUE(
        log.Contains("Nejsou data pro static batching. (Nutne nacist scenu a stisknout button REFRESH ALL)"));
    world.CreateObject("Automatic").AddComponent<CStaticBatcherAutomatic>()->Init();
    EXPECT_TRUE(log.Contains("Autamoatic static batcher je prázdný!"));
    EXPECT_TRUE(combiner.batches.empty());
}

TEST_F(StaticBatcherTest, MergesItsLiveObjectsUnderItself)
{
    Platform::CObject& object = world.CreateObject("Batcher");
    auto* batcher = object.AddComponent<CStaticBatcher>();
    batcher->AddObjects({&rock, &tree});
    Platform::CObject& gone = world.CreateObject("Gone");
    // A second AddObjects appends to the first, which leaves three entries, one of which is about
    // to lose its object.
    batcher->AddObjects({&gone});
    world.Destroy(&gone);
    world.Step(0.1);

    batcher->Init();
    ASSERT_EQ(combiner.batches.size(), 1u);
    // Init passes over the entry of the destroyed object and keeps the order of the others.
    EXPECT_EQ(combiner.batches[0].Objects, (std::vector<Platform::CObject*>{&rock, &tree}));
    EXPECT_EQ(combiner.batches[0].Root, &object);

    // Init left the dead entry in the list. ClearNulls removes it and returns true because
    // something changed; the second call finds two live entries and returns false.
    EXPECT_TRUE(batcher->ClearNulls());
    EXPECT_EQ(batcher->objects.size(), 2u);
    EXPECT_FALSE(batcher->ClearNulls());
}

TEST_F(StaticBatcherTest, AnAutomaticBatcherMergesEachEntryAsOneBatchInOrder)
{
    auto* batcher = world.CreateObject("Automatic").AddComponent<CStaticBatcherAutomatic>();
    // Each inner list is one batch. Tree is in both, and it is expected in both merges, so entries
    // are not checked against each other for duplicates.
    batcher->batcherData = {{{&tree}}, {{&rock, &tree}}};
    batcher->Bake();
    ASSERT_EQ(combiner.batches.size(), 2u);
    EXPECT_EQ(combiner.batches[0].Objects, (std::vector<Platform::CObject*>{&tree}));
    EXPECT_EQ(combiner.batches[1].Objects, (std::vector<Platform::CObject*>{&rock, &tree}));
    EXPECT_EQ(batcher->BatcherDataCount(), 2u);
}

TEST_F(StaticBatcherTest, ASceneInitialisesItsBatchersAndReportsMissingOnes)
{
    auto* batcher = world.CreateObject("Batcher").AddComponent<CStaticBatcher>();
    batcher->AddObjects({&rock});
    Platform::CObject& lost = world.CreateObject("Lost");
    auto* lostBatcher = lost.AddComponent<CStaticBatcher>();
    auto* scene = world.CreateObject("Garden").AddComponent<CStaticBatcherScene>();
    scene->staticBatchers = {batcher, lostBatcher};
    // The scene keeps its pointer to the batcher on this object, which gives Init a dead entry
    // after a live one.
    world.Destroy(&lost);
    world.Step(0.1);

    PexoraTest::CLogCapture log;
    scene->Init();
    // The live batcher still bakes although its neighbour in the list is gone.
    EXPECT_EQ(combiner.batches.size(), 1u);
    EXPECT_EQ(log.Count("Na Garden je null batcher"), 1u);
    scene->Validate();
    // Validate reports the same dead entry again without a new Init, so the count goes from 1 to
    // 2.
    EXPECT_EQ(log.Count("Na Garden je null batcher"), 2u);
}

TEST_F(StaticBatcherTest, InitAllBakesOnlyBatchersOnActiveObjects)
{
    auto* shown = world.CreateObject("Shown").AddComponent<CStaticBatcher>();
    shown->AddObjects({&rock});
    Platform::CObject& hidden = world.CreateObject("Hidden");
    hidden.AddComponent<CStaticBatcher>()->AddObjects({&tree});
    // Only the object is switched off; its batcher has data, so being inactive is the one reason
    // for it to be left out.
    hidden.SetActive(false);

    CStaticBatcherBase::InitAll(world);
    ASSERT_EQ(combiner.batches.size(), 1u);
    EXPECT_EQ(combiner.batches[0].Objects, (std::vector<Platform::CObject*>{&rock}));
}

TEST_F(StaticBatcherTest, TaggedMeshesAreLeftOutOfBakes)
{
    auto* batcher = world.CreateObject("Batcher").AddComponent<CStaticBatcher>();
    auto* mesh = rock.AddComponent<CVertexInfo>();  // stands for the mesh
    EXPECT_TRUE(batcher->IsMeshForBake(*mesh));
    // The tag sits on the mesh's object, and the same mesh is asked about before and after, so the
    // tag alone changes the answer.
    rock.SetTag(CStaticBatcherBase::TAG);
    EXPECT_FALSE(batcher->IsMeshForBake(*mesh));
}
}  // namespace
