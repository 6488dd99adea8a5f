/*
 * Checks the distances that the sphere, box and oriented box ray tests answer against cases worked
 * out by hand. The first two tests walk a table of rays against a shape centred on the origin, and
 * the third turns a long bar and fires single rays at it. All of them go through one comparison
 * helper, in which an empty optional stands for a miss.
 */
#include <gtest/gtest.h>

#include <optional>

#include <glm/gtc/constants.hpp>

#include "platform/physics/ray_intersection.h"

namespace
{
using Platform::IntersectRayBox;
using Platform::IntersectRayOrientedBox;
using Platform::IntersectRaySphere;

struct SRayCase
{
    const char* Name;
    glm::vec3 Origin;
    glm::vec3 Direction;
    std::optional<float> Expected;
};

// The two has_value() results are compared first, so neither optional is dereferenced while empty.
// ASSERT_EQ returns from this helper alone, so a table loop still goes on to its next case.
void ExpectDistance(const std::optional<float>& actual, const std::optional<float>& expected)
{
    ASSERT_EQ(actual.has_value(), expected.has_value());
    if (expected)
    {
        EXPECT_NEAR(*actual, *expected, 1e-4f);
    }
}

TEST(RayIntersectionTest, SphereOfRadiusOneAtTheOrigin)
{
    // A ray that starts inside, or on the surface heading out, counts as a miss. On the surface
    // heading in is a hit at distance 0.
    const SRayCase cases[] = {
        {"head on", {0, 0, -5}, {0, 0, 1}, 4.0f},
        {"grazing the top", {0, 1, -5}, {0, 0, 1}, 5.0f},
        {"passing above", {0, 1.01f, -5}, {0, 0, 1}, std::nullopt},
        {"pointing away", {0, 0, -5}, {0, 0, -1}, std::nullopt},
        {"starting inside", {0, 0, 0.5f}, {0, 0, 1}, std::nullopt},
        {"on the surface going in", {0, 0, -1}, {0, 0, 1}, 0.0f},
        {"on the surface going out", {0, 0, 1}, {0, 0, 1}, std::nullopt},
    };
    for (const SRayCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        ExpectDistance(IntersectRaySphere(c.Origin, c.Direction, glm::vec3(0.0f), 1.0f), c.Expected);
    }
}

TEST(RayIntersectionTest, BoxOfSizeTwoByFourBySixAtTheOrigin)
{
    const glm::vec3 half(1.0f, 2.0f, 3.0f);
    // From (-3, -4) the ray needs 2 units in x to reach -1 and 2 in y to reach -2, so it enters
    // both slabs at once after 2 * sqrt(2).
    const float diagonal = glm::root_two<float>() * 2.0f;
    const SRayCase cases[] = {
        {"along x", {-5, 0, 0}, {1, 0, 0}, 4.0f},
        {"down from above", {0, 10, 0}, {0, -1, 0}, 8.0f},
        {"along an edge plane", {-5, 2, 0}, {1, 0, 0}, 4.0f},
        {"parallel outside", {-5, 2.5f, 0}, {1, 0, 0}, std::nullopt},
        {"diagonal into a corner", {-3, -4, 0}, glm::normalize(glm::vec3(1, 1, 0)), diagonal},
        {"diagonal past a corner", {-3, -3, 0}, glm::normalize(glm::vec3(1, -1, 0)), std::nullopt},
        {"behind the origin", {5, 0, 0}, {1, 0, 0}, std::nullopt},
        {"starting inside", {0, 0, 0}, {1, 0, 0}, std::nullopt},
    };
    for (const SRayCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        ExpectDistance(IntersectRayBox(c.Origin, c.Direction, glm::vec3(0.0f), half), c.Expected);
    }
}

TEST(RayIntersectionTest, OrientedBoxTurnsItsSlabs)
{
    // A 2 x 2 x 10 bar turned 90 degrees about Y lies along X.
    const glm::quat turned = glm::angleAxis(glm::half_pi<float>(), glm::vec3(0, 1, 0));
    const glm::vec3 half(1.0f, 1.0f, 5.0f);
    const glm::vec3 center(10.0f, 0.0f, 0.0f);
    // Turned, the bar spans x 5 to 15 and z -1 to 1, so a ray from z = -5 travels 4.
    ExpectDistance(IntersectRayOrientedBox({10, 0, -5}, {0, 0, 1}, center, turned, half), 4.0f);
    ExpectDistance(IntersectRayOrientedBox({0, 0, 0}, {1, 0, 0}, center, turned, half), 5.0f);
    ExpectDistance(IntersectRayOrientedBox({13, 0, -8}, {0, 0, 1}, center, turned, half), 7.0f);
    // Unturned, the bar lies along Z (x from 9 to 11) and the same ray passes beside it.
    ExpectDistance(IntersectRayOrientedBox({13, 0, -8}, {0, 0, 1}, center, glm::quat(1, 0, 0, 0), half),
                   std::nullopt);
    // x = 16 is past the turned bar's end at 15.
    ExpectDistance(IntersectRayOrientedBox({16, 0, -8}, {0, 0, 1}, center, turned, half), std::nullopt);
}
}  // namespace
