/*
 * Drives the row of six world dioramas with simulated pointer input and checks which arena is
 * current, where the camera ends, which sounds play and what the menu is told. The fixture puts
 * the generator and the movement under one world object on the input rig, and its menu and sound
 * fakes only record calls. The swipe tests start with EnterAt, then press, drag and release in
 * screen fractions; each of these helpers steps the rig once, so input takes effect before the
 * next check. The other tests look at what the generator builds, which meshes are merged, and the
 * edges of entering and tearing down.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/presentation/batching/static_batch_combiner.h"
#include "game/model/audio/sound_player.h"
#include "game/model/config/resources.h"
#include "game/model/graphics/batch_component.h"
#include "game/model/world/world.h"
#include "game/model/world/world_diorama.h"
#include "game/model/world/world_generator.h"
#include "game/model/world/world_graphics.h"
#include "game/model/world/world_menu.h"
#include "game/model/world/world_movement.h"
#include "game/model/world/world_templates.h"
#include "platform/object/templates.h"
#include "platform/render3d/mesh_renderer.h"
#include "platform/render3d/static_batch.h"
#include "tests/common/log_capture.h"
#include "tests/game/model/input/input_test_rig.h"

namespace
{
using namespace Pexora;
using PexoraTest::CInputRig;

// Shown starts as true, so swipes count unless a test clears it. The flag in each recorded change
// tells an entry (true) from a swipe (false).
class CFakeWorldMenu : public IWorldMenu
{
public:
    bool IsShown() const override { return Shown; }
    void ChangeWorld(EArena arena, bool force) override { Changes.emplace_back(arena, force); }

    bool Shown = true;
    std::vector<std::pair<EArena, bool>> Changes;
};

class CFakeSoundPlayer : public ISoundPlayer
{
public:
    void Play(EAudio sound) override { Played.push_back(sound); }
    std::vector<EAudio> Played;
};

// Expected camera positions are this anchor plus 4 units of x per arena index, so index 2 gives x
// = 8.
const glm::vec3 kWorldAnchor{0, 5, -5};

// The world map scene on the shipped world table, with the second root's input and camera.
class WorldMapTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterWorldTemplates();
        resources = rig.world.CreateObject("Resources").AddComponent<CResources>();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can rely on loaded
        // tables.
        ASSERT_TRUE(resources->Init().IsOk());
        rig.AddAnchor(ECameraPosition::World, kWorldAnchor);
        rig.Init();
        Platform::CObject& root = rig.world.CreateObject("World");
        world = root.AddComponent<CWorld>();
        generator = rig.world.CreateObject("Generator", &root).AddComponent<CWorldGenerator>();
        movement = rig.world.CreateObject("Movement", &root).AddComponent<CWorldMovement>();
        // Past the first half second of game time, which counts as just after a move.
        rig.Step(0.3);
        // The two steps add 0.6 s, which is more than the half second that must pass between two
        // moves.
        rig.Step(0.3);
    }
    // Two tests remove or replace a template in the registry, which outlives the fixture, so the
    // shipped templates are put back for the next test.
    void TearDown() override { RegisterWorldTemplates(); }

    // Kept out of SetUp so that a test can first change the template registry or install another
    // combiner.
    void InitWorld() { world->Init({resources, rig.input, rig.camera, &menu, &sound}); }

    // Can be called again within one test to start the next case. The step lets the entry take
    // effect; its forced menu change is then dropped, so Changes holds only what the test itself
    // causes. Recorded sounds are not cleared here.
    void EnterAt(EArena arena)
    {
        InitWorld();
        movement->Enable(arena);
        rig.Step();
        menu.Changes.clear();
    }

    // Positions in screen fractions of the rig's 500 x 1000 screen.
    void Press(glm::vec2 at)
    {
        // Scales fractions to pixels: (0.5, 0.5) becomes (250, 500).
        rig.source.PressButton(0, at * glm::vec2(500, 1000));
        rig.Step();
    }
    void DragTo(glm::vec2 at)
    {
        rig.source.MovePointer(at * glm::vec2(500, 1000));
        rig.Step();
    }
    void Release()
    {
        // Releasing where the pointer already is adds no movement of its own to the drag.
        rig.source.ReleaseButton(0, rig.input->PointerPosition());
        rig.Step();
    }
    // Takes three frames, and the whole distance arrives as a single jump in the second one.
    void Swipe(glm::vec2 from, glm::vec2 to)
    {
        Press(from);
        DragTo(to);
        Release();
    }
    // Lets the camera settle on its target.
    glm::vec3 SettledCamera()
    {
        // Four steps are 1.6 s, which also outlasts the half second after a move, so a test may
        // swipe again straight afterwards.
        for (int i = 0; i < 4; ++i)
            rig.Step(0.4);
        return rig.holder->Transform().LocalPosition();
    }

    CInputRig rig;
    // These pointers are borrowed from objects in rig.world and are valid only as long as those
    // objects live.
    CResources* resources = nullptr;
    CWorld* world = nullptr;
    CWorldGenerator* generator = nullptr;
    CWorldMovement* movement = nullptr;
    CFakeWorldMenu menu;
    CFakeSoundPlayer sound;
};

TEST_F(WorldMapTest, SixDioramasStandSideBySideFacingTheCamera)
{
    InitWorld();
    const char* names[] = {"garden", "city", "sewer", "excavations", "pyramid", "lava land"};
    ASSERT_EQ(generator->Worlds().size(), 6u);
    for (size_t slot = 0; slot < 6; ++slot)
    {
        CWorldGraphics* graphics = generator->Worlds()[slot];
        ASSERT_NE(graphics, nullptr) << slot;
        // Arena numbers start one above the slot: slot 2, the sewer, is arena 3.
        EXPECT_EQ(ToInt(graphics->Arena()), static_cast<int>(slot) + 1);
        EXPECT_EQ(graphics->Object().Parent(), &generator->Object());
        const glm::vec3 position = graphics->Transform().Position();
        EXPECT_FLOAT_EQ(position.x, static_cast<float>(slot) * CWorldGraphics::Width);
        EXPECT_FLOAT_EQ(position.y, 0.0f);
        EXPECT_FLOAT_EQ(position.z, 0.0f);
        const glm::vec3 facing = graphics->Transform().Forward();
        // The camera anchor stands at z = -5, so facing -z means facing the camera. A half turn is
        // exact only up to float rounding, hence the tolerance.
        EXPECT_NEAR(facing.z, -1.0f, 1e-6f) << "turned half way round the vertical axis";
        ASSERT_NE(graphics->GetComponent<CWorldDiorama>(), nullptr);
        EXPECT_EQ(graphics->GetComponent<CWorldDiorama>()->DioramaName(), names[slot]);
    }
    EXPECT_EQ(movement->Arenas().size(), 6u);
    EXPECT_FALSE(movement->Enabled()) << "the swipe check starts disarmed";
}

TEST_F(WorldMapTest, AMissingTemplateLeavesItsSlotEmptyAndIsLogged)
{
    // Has to come before InitWorld, which is when the generator looks its templates up.
    Platform::CTemplateRegistry::Unregister("World/Sewer");
    PexoraTest::CLogCapture log;
    InitWorld();
    EXPECT_EQ(log.Count("World graphics World/Sewer of Sewer not found"), 1u);
    // The gap is kept as null and not closed, so slot 3 still holds its own diorama and slots stay
    // in step with arenas.
    EXPECT_EQ(generator->Worlds()[2], nullptr);
    EXPECT_NE(generator->Worlds()[3], nullptr);
}

// Each diorama's scenery is merged apart from the others, under the generator, so the row moves as one.
TEST_F(WorldMapTest, EachDioramasSceneryIsStaticBatchedUnderTheGenerator)
{
    InitWorld();
    std::vector<const Platform::CStaticBatch*> batches;
    for (const CWorldGraphics* graphics : generator->Worlds())
    {
        ASSERT_NE(graphics, nullptr);
        ASSERT_FALSE(graphics->BatchComponents().empty());
        const CBatchComponent& scenery = *graphics->BatchComponents().front();
        ASSERT_FALSE(scenery.MeshRenderers().empty());
        for (Platform::CRenderer* renderer : scenery.MeshRenderers())
        {
            const auto* mesh = dynamic_cast<Platform::CMeshRenderer*>(renderer);
            ASSERT_NE(mesh, nullptr);
            ASSERT_TRUE(mesh->IsStaticBatched()) << graphics->Object().Name();
            batches.push_back(mesh->StaticBatch().get());
        }
    }
    // Renderers of one diorama may share a batch, so duplicates are dropped before counting.
    // std::unique removes only neighbours, which is why the pointers are sorted first.
    std::sort(batches.begin(), batches.end());
    EXPECT_GE(std::unique(batches.begin(), batches.end()) - batches.begin(), 6)
        << "one batch per diorama at least";
}

// What goes into which merge: a record of the combiner's calls.
class CRecordingCombiner final : public VelmoEngine::IStaticBatchCombiner
{
public:
    void Combine(std::span<Platform::CObject* const> objects, Platform::CObject& root) override
    {
        // The span only views the caller's list, so its pointers are copied to be compared after
        // the call. Nothing is really merged.
        Calls.push_back({{objects.begin(), objects.end()}, &root});
    }
    std::vector<std::pair<std::vector<Platform::CObject*>, Platform::CObject*>> Calls;
};

TEST_F(WorldMapTest, OnlyStaticSceneryIsMergedAndEveryShadowGoesIntoOneLastMerge)
{
    // The city: a static part with a shadow-only child, and a moving part that stays out of the merges.
    Platform::CObject* still = nullptr;
    Platform::CObject* shadow = nullptr;
    Platform::CObject* moving = nullptr;
    // Replaces the shipped city. The lambda runs during InitWorld and fills the three pointers
    // through its reference captures, so they must be declared in the test's own scope.
    Platform::CTemplateRegistry::Register(
        "World/City",
        [&](Platform::CObject& object)
        {
            auto* graphics = object.AddComponent<CWorldGraphics>();
            Platform::CWorld& scene = object.World();
            Platform::CObject& staticPart = scene.CreateObject("Static", &object);
            staticPart.AddComponent<CBatchComponent>();
            still = &scene.CreateObject("Still", &staticPart);
            still->AddComponent<Platform::CMeshRenderer>();
            shadow = &scene.CreateObject("Shadow", &staticPart);
            shadow->AddComponent<Platform::CMeshRenderer>()->SetShadowCastingMode(
                Platform::EShadowCastingMode::ShadowsOnly);
            Platform::CObject& dynamicPart = scene.CreateObject("Dynamic", &object);
            dynamicPart.AddComponent<CBatchComponent>()->type = EBatchType::Dynamic;
            moving = &scene.CreateObject("Moving", &dynamicPart);
            moving->AddComponent<Platform::CMeshRenderer>();
            Platform::CObject* const roots[] = {&staticPart, &dynamicPart};
            // Each of the two roots yields one batch component, the static and the dynamic one,
            // which is the count of 2 checked below.
            graphics->SetBatchComponents(CWorldGraphics::ProcessSceneObjects(roots));
        });
    CRecordingCombiner combiner;
    // Installed just around InitWorld, where the merging happens. The combiner is a local object,
    // so its pointer must not stay installed after the test.
    VelmoEngine::CStaticBatchCombiner::Install(&combiner);
    InitWorld();
    VelmoEngine::CStaticBatchCombiner::Install(nullptr);

    ASSERT_EQ(combiner.Calls.size(), 7u) << "one merge per diorama, then the shadows";
    for (const auto& [objects, root] : combiner.Calls)
        EXPECT_EQ(root, &generator->Object());
    EXPECT_EQ(generator->Worlds()[1]->BatchComponents().size(), 2u);
    // Merges follow slot order, so call 1 is the city. Its shadow-only child is absent here
    // although it sits under the static part.
    EXPECT_EQ(combiner.Calls[1].first, std::vector<Platform::CObject*>{still});
    // The list must hold this one shadow alone, so the test also relies on the five shipped
    // dioramas having no shadow-only renderer.
    EXPECT_EQ(combiner.Calls[6].first, std::vector<Platform::CObject*>{shadow});
    for (const auto& [objects, root] : combiner.Calls)
        EXPECT_EQ(std::count(objects.begin(), objects.end(), moving), 0);
}

TEST_F(WorldMapTest, EnteringShowsTheCurrentArenaAtOnceWithoutSound)
{
    InitWorld();
    movement->Enable(EArena::Sewer);
    rig.Step();
    EXPECT_EQ(movement->Index(), 2);
    // Read after a single step and without SettledCamera: the camera must already stand at the
    // sewer, 2 * 4 = 8 units along, and not be travelling there.
    const glm::vec3 camera = rig.holder->Transform().LocalPosition();
    EXPECT_FLOAT_EQ(camera.x, kWorldAnchor.x + 8.0f);
    EXPECT_FLOAT_EQ(camera.z, kWorldAnchor.z);
    EXPECT_TRUE(sound.Played.empty());
    ASSERT_EQ(menu.Changes.size(), 1u);
    EXPECT_EQ(menu.Changes[0], std::make_pair(EArena::Sewer, true));
}

TEST_F(WorldMapTest, AnUnknownArenaShowsTheGarden)
{
    InitWorld();
    PexoraTest::CLogCapture log;
    movement->Enable(EArena::None);
    EXPECT_EQ(log.Count("World map has no arena None, showing Garden"), 1u);
    EXPECT_EQ(movement->Index(), 0);
}

TEST_F(WorldMapTest, SwipesLeftAndRightMoveOneArenaEachWithAWhoosh)
{
    EnterAt(EArena::City);
    // Moves 0.5 of the width to the left; 0.5 squared is 0.25, well over the 0.06 a swipe needs.
    Swipe({0.8f, 0.5f}, {0.3f, 0.5f});
    EXPECT_EQ(movement->Index(), 2) << "a swipe to the left shows the next arena";
    EXPECT_FLOAT_EQ(SettledCamera().x, kWorldAnchor.x + 8.0f);
    EXPECT_EQ(sound.Played, std::vector<EAudio>{EAudio::Whoosh});
    ASSERT_EQ(menu.Changes.size(), 1u);
    EXPECT_EQ(menu.Changes[0], std::make_pair(EArena::Sewer, false));

    Swipe({0.3f, 0.5f}, {0.8f, 0.5f});
    EXPECT_EQ(movement->Index(), 1);
    EXPECT_FLOAT_EQ(SettledCamera().x, kWorldAnchor.x + 4.0f);
    EXPECT_EQ(sound.Played.size(), 2u);
}

TEST_F(WorldMapTest, OnePressMovesAtMostOnce)
{
    EnterAt(EArena::City);
    Press({0.9f, 0.5f});
    DragTo({0.5f, 0.5f});
    DragTo({0.1f, 0.5f});
    // The wait outlasts the half second after a move, so only the used-up press can keep the drag
    // back from moving again.
    rig.Step(0.6);
    DragTo({0.9f, 0.5f});
    EXPECT_EQ(movement->Index(), 2);
    EXPECT_FALSE(movement->Enabled());
}

TEST_F(WorldMapTest, AtEitherEndASwipeOutwardsConsumesThePress)
{
    struct SCase
    {
        // Outwards points to the side without a neighbour, Inwards to the other one. Back is the
        // index after a fresh inward swipe: from 0 to 1, or from 5 to 4.
        EArena Start;
        glm::vec2 Outwards;
        glm::vec2 Inwards;
        int Back;
    };
    const SCase cases[] = {
        {EArena::Garden, {0.9f, 0.5f}, {0.1f, 0.5f}, 1},    // right swipe on the first arena
        {EArena::LavaLand, {0.1f, 0.5f}, {0.9f, 0.5f}, 4},  // left swipe on the last
    };
    for (const SCase& c : cases)
    {
        EnterAt(c.Start);
        const int start = movement->Index();
        Press({0.5f, 0.5f});
        DragTo(c.Outwards);
        EXPECT_EQ(movement->Index(), start);
        EXPECT_TRUE(sound.Played.empty());
        EXPECT_FALSE(movement->Enabled()) << "the press is used up";
        DragTo(c.Inwards);
        EXPECT_EQ(movement->Index(), start) << "turning back needs a new press";
        Release();
        Swipe({0.5f, 0.5f}, c.Inwards);
        EXPECT_EQ(movement->Index(), c.Back);
        // EnterAt clears only the menu's record, so the whoosh of the inward swipe is removed
        // here, before the next case expects silence.
        sound.Played.clear();
        // Waits 0.6 s so that the move just made does not delay the next case.
        rig.Step(0.3);
        rig.Step(0.3);
    }
}

TEST_F(WorldMapTest, APressOverTheInterfaceOrWithTheMenuClosedNeverArms)
{
    EnterAt(EArena::City);
    Platform::CObject& button = rig.world.CreateObject("PlayButton");
    button.SetLayer(CLayer::UI);
    // The button covers the band from y = 0 to 100 pixels; the press at 0.05 lands at y = 50,
    // inside it. The drag that follows is long enough to move if the press had armed.
    rig.ui.Elements.push_back({{{0, 0}, {500, 100}}, &button});
    Press({0.9f, 0.05f});
    EXPECT_FALSE(movement->Enabled());
    DragTo({0.1f, 0.05f});
    Release();

    // This swipe runs at y = 500, clear of the button, so the closed menu alone has to stop it.
    menu.Shown = false;
    Swipe({0.9f, 0.5f}, {0.1f, 0.5f});
    EXPECT_EQ(movement->Index(), 1);
    EXPECT_TRUE(sound.Played.empty());
}

TEST_F(WorldMapTest, ADragThatStartsVerticalMovesOnceItTurnsHorizontal)
{
    EnterAt(EArena::City);
    Press({0.5f, 0.5f});
    // 0.05 across and 0.4 along y give 0.1625 squared, so the drag is long enough and is held back
    // by its direction alone.
    DragTo({0.45f, 0.9f});
    EXPECT_EQ(movement->Index(), 1) << "mostly vertical";
    EXPECT_TRUE(movement->Enabled()) << "still armed";
    // Measured from the press, the drag is now 0.5 across against 0.4 along y, which makes it
    // horizontal.
    DragTo({0.0f, 0.9f});
    EXPECT_EQ(movement->Index(), 2);
}

TEST_F(WorldMapTest, ADragSoonAfterAMoveWaitsForTheHalfSecondWhileHeld)
{
    EnterAt(EArena::Garden);
    Swipe({0.9f, 0.5f}, {0.1f, 0.5f});
    ASSERT_EQ(movement->Index(), 1);
    Press({0.9f, 0.5f});
    DragTo({0.1f, 0.5f});
    EXPECT_EQ(movement->Index(), 1);
    // These frames add 0.4 s to the steps of the release, the press and the drag, which still
    // falls short of the half second.
    for (int frame = 0; frame < 20; ++frame)
        rig.Step(0.02);
    EXPECT_EQ(movement->Index(), 1) << "0.45 s after the move";
    // Another 0.1 s crosses the half second, and the held drag then counts without the pointer
    // moving again.
    for (int frame = 0; frame < 5; ++frame)
        rig.Step(0.02);
    EXPECT_EQ(movement->Index(), 2);
}

// The drag must reach 0.06 in squared screen fractions; equal sides count as horizontal.
TEST_F(WorldMapTest, SwipeLengthAndDirectionThresholds)
{
    struct SCase
    {
        glm::vec2 From;
        glm::vec2 To;
        bool Moves;
    };
    // The diagonal cases are both long enough, 0.08 and 0.0841 squared, so only the comparison of
    // their sides separates them.
    const SCase cases[] = {
        {{0.5f, 0.5f}, {0.255f, 0.5f}, true},   // 0.245 squared is just above 0.06
        {{0.5f, 0.5f}, {0.256f, 0.5f}, false},  // 0.244 squared is just below
        {{0.0f, 0.0f}, {0.2f, 0.2f}, true},     // diagonal, equal sides
        {{0.0f, 0.0f}, {0.2f, 0.21f}, false},   // a little more vertical
    };
    for (const SCase& c : cases)
    {
        EnterAt(EArena::City);
        Swipe(c.From, c.To);
        // Comparing with 1 covers both directions: a swipe to the left leads to index 2, the
        // diagonal one to the right leads to 0.
        EXPECT_EQ(movement->Index() != 1, c.Moves) << c.To.x << ", " << c.To.y;
        rig.Step(0.3);
        rig.Step(0.3);
    }
}

TEST_F(WorldMapTest, TryMoveGoesToAnotherArenaOnly)
{
    EnterAt(EArena::City);
    // Calls the move directly, without a press. False reports that the arena asked for is already
    // the current one.
    EXPECT_FALSE(movement->TryMove(EArena::City));
    EXPECT_TRUE(movement->TryMove(EArena::Sewer));
    EXPECT_EQ(movement->Index(), 2);
}

TEST_F(WorldMapTest, ATornDownMovementStopsListening)
{
    InitWorld();
    // Others may listen to the same key, so the test compares with the count before. A listener
    // left behind would call into a destroyed movement.
    const size_t listeners = rig.input->GetInputKey(EInputKey::LeftMouseButton).OnPress.ListenerCount();
    rig.world.Destroy(&movement->Object());
    rig.Step();
    EXPECT_EQ(rig.input->GetInputKey(EInputKey::LeftMouseButton).OnPress.ListenerCount(), listeners - 1);
}
}  // namespace
