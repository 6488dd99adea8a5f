/*
 * Checks which spheres a camera sees and how their owners are told. Registering an owner gives it
 * a slot holding its sphere; stepping the world then tests the spheres and calls the owner back
 * when its visibility changes. An owner that asks to be followed has its position read again,
 * while the others keep the sphere they registered with. The registry must be given its camera
 * before owners can register.
 */
#include "engine/presentation/batching/culling_group_api.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/presentation/batching/frustum_culling_group.h"
#include "platform/camera/camera.h"
#include "platform/object/world.h"
#include "tests/common/log_capture.h"

namespace
{
using VelmoEngine::CCullingGroupApi;
using VelmoEngine::CFrustumCullingGroup;
using VelmoEngine::IIHaveCullingGroup;
using VelmoEngine::SBoundingSphere;

// Answers from public fields, so a test can move it between steps, and records the notifications
// it gets.
class COwner final : public IIHaveCullingGroup
{
public:
    explicit COwner(glm::vec3 position, bool follow = false) : position(position), follow(follow) {}
    glm::vec3 Position() const override { return position; }
    float Radius() const override { return 1.0f; }
    bool UpdatePosition() const override { return follow; }
    void OnStateChange(bool pState) override { states.push_back(pState); }

    glm::vec3 position;
    bool follow = false;
    // Keeps the whole history and not just the last state, so that a repeated or needless call
    // also fails a test.
    std::vector<bool> states;
};

constexpr glm::vec3 kAhead{0.0f, 0.0f, 10.0f};
constexpr glm::vec3 kBehind{0.0f, 0.0f, -10.0f};

// The camera stands at the origin looking along +z.
class CullingGroupTest : public ::testing::Test
{
protected:
    // Has to come before registration, which is refused while the registry has no camera.
    void SetUp() override { api->Init(camera); }

    Platform::CWorld world;
    Platform::CCamera* camera = world.CreateObject("Camera").AddComponent<Platform::CCamera>();
    CCullingGroupApi* api = world.CreateObject("Culling").AddComponent<CCullingGroupApi>();
};

TEST(FrustumCullingTest, SeesSpheresInsideTheViewVolumeAndTouchingIt)
{
    Platform::CWorld world;
    auto* camera = world.CreateObject("Camera").AddComponent<Platform::CCamera>();
    camera->SetScreenSize({100, 100});  // a square view, 30 degrees to each side
    // A side plane leans 30 degrees, so a sphere centre at x and z lies x cos 30 - z sin 30
    // outside it. For 6.5 and 10 that is 5.63 - 5 = 0.63, less than the radius of 1, so the sphere
    // is seen. For 10 and 10 it is 3.66, and for the one 8 below it is 1.93, so both are out.
    const struct
    {
        SBoundingSphere Sphere;
        bool Visible;
    } cases[] = {
        {{kAhead, 1.0f}, true},
        {{kBehind, 1.0f}, false},
        {{{0.0f, 0.0f, 0.1f}, 0.5f}, true},      // reaches past the near plane
        {{{0.0f, 0.0f, 1500.0f}, 1.0f}, false},  // past the far plane
        {{{10.0f, 0.0f, 10.0f}, 1.0f}, false},   // far to the right
        {{{6.5f, 0.0f, 10.0f}, 1.0f}, true},     // its edge crosses into the view
        {{{0.0f, -8.0f, 10.0f}, 1.0f}, false},   // below
    };
    for (const auto& test : cases)
        EXPECT_EQ(CFrustumCullingGroup::IsInView(*camera, test.Sphere), test.Visible)
            << test.Sphere.position.x << ", " << test.Sphere.position.y << ", " << test.Sphere.position.z;
}

TEST_F(CullingGroupTest, OwnersHearWhenTheCameraStartsAndStopsSeeingThem)
{
    COwner walker(kBehind, true);
    COwner statue(kAhead);
    api->RegisterCullingGroup(&walker);
    api->RegisterCullingGroup(&statue);
    world.Step(0.1);
    // Owners start out as unseen, so one that begins out of view hears nothing.
    EXPECT_EQ(walker.states, std::vector<bool>{});
    EXPECT_EQ(statue.states, std::vector<bool>{true});
    EXPECT_TRUE(api->IsVisible(&statue));
    EXPECT_FALSE(api->IsVisible(&walker));

    walker.position = kAhead;
    world.Step(0.1);
    EXPECT_EQ(walker.states, std::vector<bool>{true}) << "followed into view";
    statue.position = kBehind;
    world.Step(0.1);
    EXPECT_EQ(statue.states, std::vector<bool>{true}) << "a sphere that does not follow stays where it was";

    walker.position = kBehind;
    world.Step(0.1);
    EXPECT_EQ(walker.states, (std::vector<bool>{true, false}));
}

TEST_F(CullingGroupTest, TheLastSphereFillsTheSlotOfAnOwnerThatLeaves)
{
    COwner a(kBehind);
    COwner b(kBehind);
    COwner c(kAhead);
    api->RegisterCullingGroup(&a);
    api->RegisterCullingGroup(&b);
    api->RegisterCullingGroup(&c);
    api->RegisterCullingGroup(&c);  // once only
    EXPECT_EQ(api->RegisteredCount(), 3);
    EXPECT_EQ(api->SlotOf(&c), 2);

    // Slots stay without gaps: the last sphere, in slot 2, moves into the freed slot 0 and slot 1
    // is untouched. The lookup from owner to slot has to move along with the sphere, or the
    // callback would reach the wrong owner.
    api->UnregisterCullingGroup(&a);
    EXPECT_EQ(api->SlotOf(&c), 0);
    EXPECT_EQ(api->Sphere(0).position, kAhead);
    EXPECT_FALSE(api->IsVisible(&a));
    world.Step(0.1);
    EXPECT_EQ(c.states, std::vector<bool>{true}) << "heard through slot 0";
    EXPECT_TRUE(api->IsVisible(&c));

    COwner d(kBehind);
    api->RegisterCullingGroup(&d);
    // Two owners were left in slots 0 and 1, so the next free slot is 2 again.
    EXPECT_EQ(api->SlotOf(&d), 2);
    api->UnregisterCullingGroup(&a);  // unknown now: ignored
    EXPECT_EQ(api->RegisteredCount(), 3);
}

TEST_F(CullingGroupTest, The501stOwnerIsRefused)
{
    std::vector<std::unique_ptr<COwner>> owners;
    // Makes one owner more than there are slots; the last one must be refused with a single
    // message and no slot, shown as -1.
    for (int i = 0; i < CCullingGroupApi::MAX_SPHERES_COUNT + 1; ++i)
        owners.push_back(std::make_unique<COwner>(kBehind));
    PexoraTest::CLogCapture log;
    for (const auto& owner : owners)
        api->RegisterCullingGroup(owner.get());
    EXPECT_EQ(log.Count("No free culling groups indexes left"), 1u);
    EXPECT_EQ(api->RegisteredCount(), CCullingGroupApi::MAX_SPHERES_COUNT);
    EXPECT_EQ(api->SlotOf(owners.back().get()), -1);
}

TEST_F(CullingGroupTest, NothingIsHeardOnceTheRegistryIsGone)
{
    // Follows its position, so a registry that was still working would notice the move into view
    // and report it.
    COwner owner(kBehind, true);
    api->RegisterCullingGroup(&owner);
    world.Destroy(&api->Object());
    world.Step(0.1);
    owner.position = kAhead;
    world.Step(0.1);
    EXPECT_TRUE(owner.states.empty());
}

TEST(CullingGroupSetupTest, RegisteringBeforeInitSaysSo)
{
    Platform::CWorld world;
    auto* api = world.CreateObject("Culling").AddComponent<CCullingGroupApi>();
    COwner owner(kAhead);
    PexoraTest::CLogCapture log;
    api->RegisterCullingGroup(&owner);
    EXPECT_TRUE(log.Contains("is not initialised"));
    // The early registration is dropped and not kept for a later start.
    EXPECT_EQ(api->RegisteredCount(), 0);
}
}  // namespace
