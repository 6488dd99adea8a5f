/*
 * Checks that a camera's rays, its world-to-screen projection and its matrices agree with one
 * another, and that a plane reports a hit only in front of the ray. The camera tests share a
 * fixture with a 200 by 100 screen, a 90 degree view and a near clip of 0.5. Expected values
 * follow from those numbers, or from sending a point one way and bringing it back the other.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/camera/camera.h"
#include "platform/camera/plane.h"
#include "platform/object/object.h"
#include "platform/object/world.h"

namespace
{
using Platform::CCamera;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class CameraTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        camera = world.CreateObject("Camera").AddComponent<CCamera>();
        camera->SetScreenSize({200, 100});
        camera->SetFieldOfView(90.0f);
        camera->SetNearClip(0.5f);
    }

    // The component is created through this world and never deleted here, so the pointer below is
    // only for use while the world lives.
    Platform::CWorld world;
    CCamera* camera = nullptr;
};

TEST_F(CameraTest, RayThroughTheScreenCentreRunsAlongTheViewFromTheNearPlane)
{
    camera->Transform().SetPosition({1, 2, 3});
    const Platform::SRay ray = camera->ScreenPointToRay({100, 50});
    ExpectNear(ray.Direction, {0, 0, 1});
    // The ray starts on the near plane, not at the camera itself: z = 3 + 0.5.
    ExpectNear(ray.Origin, {1, 2, 3.5f});
}

// With a 90 degree view the screen's top edge is 45 degrees up; the width follows the 2:1 aspect.
TEST_F(CameraTest, CornerRaysFollowTheFieldOfViewAndAspect)
{
    struct SCase
    {
        glm::vec2 Screen;
        glm::vec3 Through;
    };
    // At depth 1 the half height is tan(45) = 1 and the half width is 1 * 200 / 100 = 2, which
    // gives these points before normalizing.
    const SCase cases[] = {
        {{100, 0}, {0, 1, 1}},     // top centre: y grows up on the screen's top
        {{100, 100}, {0, -1, 1}},  // bottom centre
        {{200, 50}, {2, 0, 1}},    // right edge
        {{0, 0}, {-2, 1, 1}},      // top left
    };
    for (const SCase& c : cases)
        ExpectNear(camera->ScreenPointToRay(c.Screen).Direction, glm::normalize(c.Through));
}

TEST_F(CameraTest, WorldToScreenInvertsTheRayForATurnedCamera)
{
    camera->Transform().SetPosition({0, 10, -10});
    camera->Transform().SetRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(1, 0, 0)));
    for (const glm::vec2 screen : {glm::vec2(20, 80), glm::vec2(150, 10), glm::vec2(100, 50)})
    {
        const Platform::SRay ray = camera->ScreenPointToRay(screen);
        // Points along one ray share its pixel, so the distance 7 must not show up in x or y.
        const glm::vec3 world = ray.Origin + ray.Direction * 7.0f;
        const glm::vec3 back = camera->WorldToScreenPoint(world);
        EXPECT_NEAR(back.x, screen.x, 1e-3f);
        EXPECT_NEAR(back.y, screen.y, 1e-3f);
        EXPECT_GT(back.z, 0.0f);
    }
    // The camera looks along about (0, -0.707, 0.707) and the point lies (0, 10, -10) away from
    // it, so its depth is about -14.1.
    EXPECT_LT(camera->WorldToViewportPoint({0, 20, -20}).z, 0.0f) << "behind the camera";
}

TEST_F(CameraTest, AspectFollowsTheScreenAndSurvivesAnEmptyOne)
{
    EXPECT_FLOAT_EQ(camera->Aspect(), 2.0f);
    // Dividing 0 by 0 would give NaN and spread into each ray, so the aspect falls back to 1.
    camera->SetScreenSize({0, 0});
    EXPECT_FLOAT_EQ(camera->Aspect(), 1.0f);
    EXPECT_TRUE(std::isfinite(camera->ScreenPointToRay({0, 0}).Direction.x));
}

TEST(Plane, GroundPointsOnlyInFrontOfTheRay)
{
    const Platform::SPlane ground;
    const auto hit = ground.Intersect({{0, 10, 0}, glm::normalize(glm::vec3(1, -1, 0))});
    ASSERT_TRUE(hit.has_value());
    ExpectNear(*hit, {10, 0, 0});
    EXPECT_FALSE(ground.Intersect({{0, 10, 0}, {0, 1, 0}}).has_value()) << "pointing away";
    EXPECT_FALSE(ground.Intersect({{0, 10, 0}, {1, 0, 0}}).has_value()) << "parallel";

    // The normal comes first, with length 2 here, then a point on the plane. The hit at y = 3
    // shows that the normal's length does not move the plane.
    const Platform::SPlane raised = Platform::SPlane::Through({0, 2, 0}, {0, 3, 0});
    ExpectNear(*raised.Intersect({{5, 10, 5}, {0, -1, 0}}), {5, 3, 5});
}
}  // namespace

namespace
{
// The matrices the renderer draws with put a point where the camera's own projection says it is.
TEST_F(CameraTest, ViewAndProjectionAgreeWithTheViewportPoint)
{
    camera->Transform().SetPosition({1.0f, 2.0f, -3.0f});
    camera->Transform().LookAt({0.5f, 0.0f, 4.0f});
    const glm::vec3 world(0.8f, 0.6f, 2.0f);
    const glm::vec4 clip = camera->ProjectionMatrix() * camera->ViewMatrix() * glm::vec4(world, 1.0f);
    // Dividing by w gives coordinates from -1 to 1; the checks below map them to 0 to 1, with y
    // flipped so that 1 becomes 0.
    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
    const glm::vec3 viewport = camera->WorldToViewportPoint(world);
    EXPECT_NEAR((ndc.x + 1.0f) * 0.5f, viewport.x, 1e-4f);
    EXPECT_NEAR((1.0f - ndc.y) * 0.5f, viewport.y, 1e-4f) << "viewport y runs down";
    EXPECT_NEAR(clip.w, viewport.z, 1e-4f) << "the distance in front of the camera";
}
}  // namespace
