/*
 * Checks a module that sends particles from a start point to a target and reports each arrival and
 * the end of each emission. The fixture sets up a canvas, a target and a module whose template
 * factory counts the particles it makes. Settings without any spread give each flight a length of
 * one second, so a test can count frames to know where a particle is. A particle pops out to a
 * resting point, waits there, moves to the target and goes back to a pool for later emissions.
 * Other tests cover a forced blend-out, speed, sprites, allocations and a module without a
 * template.
 */
#include "engine/presentation/particles/ui_sheet_particle_module.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/object/world.h"
#include "platform/ui/canvas.h"
#include "tests/common/allocation_counter.h"
#include "tests/common/log_capture.h"

namespace
{
using VelmoEngine::CUiSheetParticle;
using VelmoEngine::CUiSheetParticleModule;
using VelmoEngine::SParticleModuleData;
using VelmoEngine::SUiSheetParticleSettings;

// Binary fractions keep the clock exact, so spawn counts fall on known frames.
constexpr double kFrame = 1.0 / 64.0;
// The phases take 16, 16 and 32 frames of 1/64 s, so a whole flight is 64 frames.
constexpr float kPop = 0.25f;
constexpr float kStay = 0.25f;
constexpr float kMove = 0.5f;
constexpr float kFlight = kPop + kStay + kMove;
constexpr float kStayDistance = 100.0f;
const glm::vec3 kStart{-300.0f, -200.0f, 0.0f};

SUiSheetParticleSettings FixedFlight()
{
    // Equal minimum and maximum values and a single curve in each list leave nothing to chance in
    // the durations, the distance or the movement.
    SUiSheetParticleSettings settings;
    settings.popDurationMinMax = {kPop, kPop};
    settings.stayTimeMinMax = {kStay, kStay};
    settings.moveDurationMinMax = {kMove, kMove};
    settings.stayDistanceMinMax = {kStayDistance, kStayDistance};
    settings.popMoveSpeedCurves = {Platform::CCurve::Line(0.0f, 0.0f, 1.0f, 1.0f)};
    settings.popScaleCurves = {Platform::CCurve::Line(0.0f, 1.0f, 1.0f, 1.0f)};
    settings.popAlphaCurves = {Platform::CCurve::Line(0.0f, 0.0f, 1.0f, 1.0f)};
    // Reaches the target half way, so the second half of the move sits on it.
    settings.moveSpeedCurves = {Platform::CCurve::Line(0.0f, 0.0f, 0.5f, 1.0f)};
    settings.moveScaleCurves = {Platform::CCurve::Line(0.0f, 1.0f, 1.0f, 1.0f)};
    return settings;
}

class UiSheetParticleModuleTest : public ::testing::Test
{
protected:
    UiSheetParticleModuleTest()
    {
        canvasObject.AddComponent<Platform::CCanvas>();
        target.Transform().SetPosition({400.0f, 300.0f, 0.0f});
        module = world.CreateObject("Coins", &canvasObject).AddComponent<CUiSheetParticleModule>();
        // Setting the template on an attached module makes one particle straight away, so the made
        // counter already stands at 1 when a test begins.
        module->SetTemplate([this](Platform::CObject& parent) { return MakeParticle(parent); });
    }

    // Builds the template as well as each pooled particle, and counts both. The image goes on a
    // child object, and the settings are read from the fixture at the time of the call.
    CUiSheetParticle* MakeParticle(Platform::CObject& parent)
    {
        Platform::CObject& object = world.CreateObject("Particle", &parent);
        auto* particle = object.AddComponent<CUiSheetParticle>();
        particle->SetSettings(settings);
        world.CreateObject("Image", &object).AddComponent<VelmoEngine::CUiSheetImage>();
        ++made;
        return particle;
    }

    std::string Emit(int count, float overTime)
    {
        // Notes the step number of each arrival, counted from 1, and the id of each finished
        // emission, which can be compared with the id returned here.
        return module->Emit(
            count, overTime, kStart, &target.Transform(),
            [this](const SParticleModuleData& data) { arrivals.push_back(data.Step); },
            [this](const std::string& guid) { completed.push_back(guid); });
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            world.Step(kFrame);
    }
    // Rounds up to whole frames: 0.3 s is 19.2 frames and becomes 20. Many tests add one more
    // frame so that the end of a flight has surely been handled.
    static int FramesFor(double seconds) { return static_cast<int>(std::ceil(seconds / kFrame)); }

    // The particles of the module's object that are flying now.
    std::vector<CUiSheetParticle*> Flying() const
    {
        std::vector<CUiSheetParticle*> flying;
        // The inactive template and arrived particles also hang below this object but are not
        // collected, so the list holds just the active ones.
        module->Object().GetComponentsInChildren(flying);
        return flying;
    }

    // Has to come before the canvas and target references, which are initialized from it in the
    // order of declaration.
    Platform::CWorld world;
    SUiSheetParticleSettings settings = FixedFlight();
    Platform::CObject& canvasObject = world.CreateObject("Canvas");
    Platform::CObject& target = world.CreateObject("Counter", &canvasObject);
    CUiSheetParticleModule* module = nullptr;
    int made = 0;
    std::vector<int> arrivals;
    std::vector<std::string> completed;
};

TEST_F(UiSheetParticleModuleTest, SpreadsTheSpawnsOverTheEmissionTimeAndReportsEveryArrival)
{
    const std::string guid = Emit(10, 1.0f);
    EXPECT_EQ(module->RunningCount(), 0u) << "nothing spawns at the call: no time has passed";
    EXPECT_EQ(made, 1) << "only the template exists yet";

    for (int frame = 1; frame <= 64; ++frame)
    {
        Frames(1);
        // The spawn count is the elapsed share of the emission rounded up: frame 1 gives
        // ceil(0.16) = 1, frame 7 gives ceil(1.09) = 2 and frame 58 is the first to give 10.
        // Arrived particles are added because the earliest flights may end before the loop does.
        const int expected = static_cast<int>(std::ceil(frame * kFrame * 10.0));
        ASSERT_EQ(module->RunningCount() + arrivals.size(), static_cast<size_t>(expected))
            << "frame " << frame;
    }
    EXPECT_EQ(module->RunningCount() + arrivals.size(), 10u);

    Frames(FramesFor(kFlight) + 1);
    EXPECT_EQ(arrivals, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(completed, std::vector<std::string>{guid});
    EXPECT_EQ(module->RunningCount(), 0u);
    // All ten particles are back in the pool; the template is not counted among them.
    EXPECT_EQ(module->FreeCount(), 10u);
    EXPECT_TRUE(Flying().empty()) << "arrived particles hide themselves";
}

// A layout binds the template before the module is on its object.
TEST_F(UiSheetParticleModuleTest, ATemplateSetBeforeTheModuleIsOnItsObjectIsMadeWhenItGetsThere)
{
    auto pending = std::make_unique<CUiSheetParticleModule>();
    // With no object to be a parent, the module can only keep the factory for later. The made
    // counter moves from 1 to 2 when the component is attached.
    pending->SetTemplate([this](Platform::CObject& parent) { return MakeParticle(parent); });
    EXPECT_EQ(made, 1) << "the fixture's own module only";
    CUiSheetParticleModule* bound =
        world.CreateObject("Crystals", &canvasObject).AddComponent(std::move(pending));
    EXPECT_EQ(made, 2);
    ASSERT_NE(bound->Template(), nullptr);
    EXPECT_EQ(bound->Template()->Object().Parent(), &bound->Object());
    EXPECT_FALSE(bound->Template()->Object().ActiveSelf());
}

TEST_F(UiSheetParticleModuleTest, NoEmissionTimeStartsEverythingOnTheFirstStep)
{
    Emit(5, 0.0f);
    // All five are in flight as soon as the call returns, before any frame has been stepped.
    EXPECT_EQ(module->RunningCount(), 5u);
    Frames(FramesFor(kFlight) + 1);
    EXPECT_EQ(arrivals.size(), 5u);
    EXPECT_EQ(completed.size(), 1u);
}

TEST_F(UiSheetParticleModuleTest, AnEmissionOfNothingCompletesAtOnce)
{
    // Zero and a negative count are treated alike: completion is reported inside the call, and
    // there are no arrivals to wait for.
    for (const int count : {0, -3})
    {
        completed.clear();
        const std::string guid = Emit(count, 1.0f);
        EXPECT_EQ(completed, std::vector<std::string>{guid}) << count;
    }
    EXPECT_TRUE(arrivals.empty());
    EXPECT_EQ(module->RunningCount(), 0u);
}

TEST_F(UiSheetParticleModuleTest, PopsToItsRestingPointAndFollowsAMovingTarget)
{
    Emit(1, 0.0f);
    CUiSheetParticle* particle = Flying().at(0);
    const glm::vec3 stay = particle->StayPos();
    // Just the distance from the start is checked, which the settings fix at 100; the direction is
    // left open.
    EXPECT_NEAR(glm::length(stay - kStart), kStayDistance, 1e-3f);

    // The pop's last frame stops short of the resting point by at most one frame's way.
    Frames(FramesFor(kPop) + 1);
    // One frame covers 100 * (1/64) / 0.25 = 6.25 units, which is the gap allowed here.
    EXPECT_LE(glm::length(particle->Transform().Position() - stay), kStayDistance * kFrame / kPop + 1e-3f);

    // These 24 frames pass the rest phase and about a quarter of the move, so the target changes
    // its place while the particle is on its way.
    Frames(FramesFor(kStay + kMove * 0.25f));
    const glm::vec3 moved{100.0f, 700.0f, 0.0f};
    target.Transform().SetPosition(moved);
    Frames(FramesFor(kMove * 0.5f));
    ASSERT_TRUE(arrivals.empty());
    // The move is now past its half, where the curve has reached 1. Being at the new position
    // shows that the target is read during the flight and not stored at the start.
    EXPECT_NEAR(glm::length(particle->Transform().Position() - moved), 0.0f, 1e-3f);
    Frames(FramesFor(kMove * 0.25f) + 1);
    EXPECT_EQ(arrivals, std::vector<int>{1});
}

TEST_F(UiSheetParticleModuleTest, RestingDistanceFollowsTheCanvasScale)
{
    canvasObject.Transform().SetLocalScale(glm::vec3(2.0f));
    Emit(1, 0.0f);
    const CUiSheetParticle* particle = Flying().at(0);
    // The resting distance is multiplied by the canvas scale, so 100 becomes 200.
    EXPECT_NEAR(glm::length(glm::vec2(particle->StayPos() - kStart)), 2.0f * kStayDistance, 1e-3f);
}

TEST_F(UiSheetParticleModuleTest, AForcedBlendOutStopsSpawningFadesAndCompletesWithWhatSpawned)
{
    const std::string guid = Emit(20, 1.0f);
    Frames(25);  // ceil(25 / 64 * 20) = 8
    ASSERT_EQ(module->RunningCount(), 8u);

    // The blend-out starts long before the first flight could end, as 25 of 64 frames have passed.
    // The eight particles must therefore finish by fading, and they still report their arrivals.
    module->SetForcedBlendOut(0.3f);
    Frames(2);
    EXPECT_LE(module->RunningCount(), 8u);
    for (const CUiSheetParticle* particle : Flying())
        EXPECT_LT(particle->Image()->Color().a, 1.0f) << "fading";

    Frames(FramesFor(0.3) + 1);
    EXPECT_EQ(module->RunningCount(), 0u) << "all faded out within the duration";
    EXPECT_EQ(arrivals, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    // The emission counts as complete with 8 of its 20 particles, since the remaining 12 are given
    // up.
    EXPECT_EQ(completed, std::vector<std::string>{guid});

    Frames(FramesFor(2.0));
    EXPECT_EQ(arrivals.size(), 8u) << "nothing spawns after the blend-out";
}

TEST_F(UiSheetParticleModuleTest, ABlendOutCompletesEmissionsWithNothingInFlight)
{
    // Nothing has spawned yet because no time has passed, so there is no particle whose end could
    // complete the emission. The blend-out has to do it inside the call.
    const std::string waiting = Emit(5, 10.0f);
    module->SetForcedBlendOut(0.3f);
    EXPECT_EQ(completed, std::vector<std::string>{waiting});

    const std::string fresh = Emit(3, 0.0f);
    Frames(FramesFor(kFlight) + 1);
    EXPECT_EQ(completed, (std::vector<std::string>{waiting, fresh})) << "a later emission flies as usual";
    EXPECT_EQ(arrivals.size(), 3u);
}

TEST_F(UiSheetParticleModuleTest, TheSpeedFactorScalesTheFlightsStartedAfterIt)
{
    Emit(1, 0.0f);
    module->SetMoveSpeedMod(2.0f);
    Frames(FramesFor(kFlight) + 1);
    EXPECT_EQ(arrivals.size(), 1u) << "a running particle keeps its durations";

    Emit(1, 0.0f);
    // At factor 2 a flight takes 128 frames instead of 64. After 65 frames the arrival count is
    // unchanged, and 64 more bring the particle in.
    Frames(FramesFor(kFlight) + 1);
    EXPECT_EQ(arrivals.size(), 1u);
    Frames(FramesFor(kFlight));
    EXPECT_EQ(arrivals.size(), 2u) << "each phase took twice as long";

    Emit(2, 0.0f);
    // One particle comes from the pool and one is new, which with the template makes three. Both
    // must be slow: neither arrives within 126 frames, and both have arrived after 130.
    EXPECT_EQ(made, 3) << "the second particle is made now, with the template's speed";
    Frames(FramesFor(2.0f * kFlight) - 2);
    EXPECT_EQ(arrivals.size(), 2u);
    Frames(4);
    EXPECT_EQ(arrivals.size(), 4u);
}

TEST_F(UiSheetParticleModuleTest, SpritesReachIdleRunningAndNewParticles)
{
    Emit(1, 0.0f);
    module->SetSprite(42, true, false);
    EXPECT_EQ(Flying().at(0)->Image()->Sprite(), 42u);
    // The first particle is still flying, so both of these have to be newly made and get the
    // sprite without another SetSprite call.
    Emit(2, 0.0f);
    for (const CUiSheetParticle* particle : Flying())
        EXPECT_EQ(particle->Image()->Sprite(), 42u);
}

TEST_F(UiSheetParticleModuleTest, AWarmEmissionFliesWithoutAllocating)
{
    // Plain counters stand in for the fixture's vectors, whose growth would itself allocate and
    // spoil the measurement.
    int finished = 0;
    int arrived = 0;
    int ended = 0;
    module->OnParticleFinished.AddListener(VelmoEngine::CAction<const SParticleModuleData&>::Keyed(
        this, [&finished](const SParticleModuleData&) { ++finished; }));
    const auto emit = [&]
    {
        module->Emit(
            10, 0.5f, kStart, &target.Transform(), [&arrived](const SParticleModuleData&) { ++arrived; },
            [&ended](const std::string&) { ++ended; });
    };
    // This first round makes the ten particles and lets buffers grow, so the second round can be
    // measured warm.
    emit();
    Frames(FramesFor(0.5f + kFlight) + 1);
    ASSERT_EQ(ended, 1);

    emit();
    size_t allocations = 0;
    {
        // The scope covers just the stepped frames. The Emit call stays outside, and the count is
        // read before the checks run.
        PexoraTest::CAllocationCounter counter;
        Frames(FramesFor(0.5f + kFlight) + 1);
        allocations = counter.Count();
    }
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(arrived, 20);
    EXPECT_EQ(finished, 20);
    EXPECT_EQ(made, 11) << "the ten particles were reused";
    EXPECT_EQ(allocations, 0u);
}

TEST_F(UiSheetParticleModuleTest, WithoutATemplateEveryArrivalIsReportedAtOnce)
{
    PexoraTest::CLogCapture log;
    auto* bare = world.CreateObject("Bare").AddComponent<CUiSheetParticleModule>();
    const std::string guid = bare->Emit(
        3, 1.0f, kStart, &target.Transform(),
        [this](const SParticleModuleData& data) { arrivals.push_back(data.Step); },
        [this](const std::string& id) { completed.push_back(id); });
    // With nothing to fly, the module ignores the emission time and reports all three steps and
    // the completion inside the call. The message appears once for the emission, not once for each
    // particle.
    EXPECT_EQ(arrivals, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(completed, std::vector<std::string>{guid});
    EXPECT_EQ(log.Count("cannot fly particles"), 1u);
}

TEST(UiSheetParticleTest, ShowsOneColumnOfTheChosenRow)
{
    Platform::CWorld world;
    Platform::CObject& object = world.CreateObject("Particle");
    auto* particle = object.AddComponent<CUiSheetParticle>();
    auto* image = world.CreateObject("Image", &object).AddComponent<VelmoEngine::CUiSheetImage>();
    SUiSheetParticleSettings settings = FixedFlight();
    settings.columns = 4;
    settings.rows = 2;
    // Rows count from 1 starting at v = 0, so row 2 of 2 spans (2 - 1) / 2 = 0.5 up to 1.
    settings.rowToDisplay = 2;
    particle->SetSettings(settings);
    // Called once the image child and the settings are in place. It sets the texture coordinates
    // by itself, as no frame is stepped before they are read.
    particle->Init();

    ASSERT_TRUE(image->Uvs().has_value());
    const auto& uvs = *image->Uvs();
    EXPECT_EQ(uvs[0].y, 0.5f) << "row 2 of 2 is the upper half";
    EXPECT_EQ(uvs[1].y, 1.0f);
    EXPECT_FLOAT_EQ(uvs[2].x - uvs[0].x, 0.25f) << "one column of four";
}
}  // namespace
