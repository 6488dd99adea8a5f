/*
 * Builds meshes for units, cells and projectiles out of simple solids and hangs them on objects.
 * Calls that need a mesh look it up by a 64-bit key through CArtModel::Cached, with a Make
 * function as the builder; DressBurst only adds a particle component with chosen settings.
 * Whatever changes a mesh has to be in its key, since equal keys share one mesh. The key's top
 * byte, here 1 to 3, keeps the kinds of art apart.
 */
#include "platform/render3d/placeholder_art.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/object/object.h"
#include "platform/render3d/art_model.h"
#include "platform/render3d/mesh_renderer.h"
#include "platform/render3d/particle_burst.h"
#include "platform/render3d/placeholder_pose.h"

namespace Platform
{
namespace
{
constexpr int kMaxRank = 20;
constexpr int kRanksPerTier = 5;
constexpr float kGrowthPerRank = 0.035f;
constexpr float kBossScale = 1.8f;

constexpr glm::vec4 kLegColour{0.12f, 0.1f, 0.1f, 1.0f};
constexpr glm::vec4 kShadowColour{0.12f, 0.11f, 0.1f, 1.0f};
constexpr glm::vec4 kEyeColour{0.95f, 0.95f, 0.9f, 1.0f};
constexpr glm::vec4 kCrownColour{1.0f, 0.8f, 0.2f, 1.0f};
// Indexed by (rank - 1) / 5, so rank 20 reads the last entry, 3; raising kMaxRank needs another
// colour here.
constexpr glm::vec4 kTierColours[] = {{0.97f, 0.97f, 0.97f, 1.0f},
                                      {1.0f, 0.86f, 0.15f, 1.0f},
                                      {1.0f, 0.5f, 0.1f, 1.0f},
                                      {0.75f, 0.35f, 1.0f, 1.0f}};

glm::vec4 TeamColour(EArtTeam team)
{
    switch (team)
    {
        case EArtTeam::Player:
            return {0.22f, 0.48f, 0.98f, 1.0f};
        case EArtTeam::Enemy:
            return {0.92f, 0.24f, 0.2f, 1.0f};
        case EArtTeam::None:
            break;
    }
    return {0.6f, 0.6f, 0.6f, 1.0f};
}

glm::vec4 Shade(const glm::vec4& colour, float factor)
{
    return {glm::vec3(colour) * factor, colour.a};
}

// Half-extents of the abdomen, the part that carries the stripes.
struct SAbdomen
{
    glm::vec3 Centre;
    // Full width, height and length: AddStripes halves Size.z to get the radius.
    glm::vec3 Size;
};

void AddLegsAndAntennae(CArtModel& model)
{
    for (const float side : {-1.0f, 1.0f})
    {
        for (int leg = 0; leg < 3; ++leg)
        {
            const float z = -0.08f + 0.1f * static_cast<float>(leg);
            const glm::vec3 hip(side * 0.08f, 0.36f, z);
            // leg - 1 runs -1, 0, 1, so the legs splay back, straight out and forward: the feet
            // land at z -0.3, 0.02 and 0.34.
            const glm::vec3 knee(side * 0.3f, 0.34f, z + 0.12f * static_cast<float>(leg - 1));
            const glm::vec3 foot(side * 0.4f, 0.02f, z + 0.22f * static_cast<float>(leg - 1));
            model.Rod(hip, knee, 0.05f, kLegColour);
            model.Rod(knee, foot, 0.045f, kLegColour);
        }
        model.Rod({side * 0.07f, 0.6f, 0.36f}, {side * 0.2f, 0.86f, 0.56f}, 0.03f, kLegColour);
    }
}

void AddStripes(CArtModel& model, const SAbdomen& abdomen, bool round, int rank)
{
    const int clamped = std::clamp(rank, 1, kMaxRank);
    // Rank 7 gives 6 % 5 + 1 = 2 stripes in tier 6 / 5 = 1, yellow.
    const int count = (clamped - 1) % kRanksPerTier + 1;
    const glm::vec4& colour = kTierColours[(clamped - 1) / kRanksPerTier];
    const float span = abdomen.Size.z * 0.75f;
    for (int i = 0; i < count; ++i)
    {
        // Splits the span into count + 1 equal gaps, which keeps the stripes centred and off the
        // ends. Two stripes on the 0.48 long box share a span of 0.36 and sit at -0.06 and 0.06.
        const float offset = -span * 0.5f + span * static_cast<float>(i + 1) / static_cast<float>(count + 1);
        const glm::vec3 centre = abdomen.Centre + glm::vec3(0.0f, 0.0f, offset);
        if (!round)
        {
            model.Box(centre, {abdomen.Size.x * 1.06f, abdomen.Size.y * 1.06f, 0.045f}, colour);
            continue;
        }
        // A ring as wide as the ellipsoid where it sits.
        const float across =
            std::sqrt(std::max(0.0f, 1.0f - std::pow(offset / (abdomen.Size.z * 0.5f), 2.0f)));
        // The quarter turn about x lays the cylinder's axis along z, which moves its own z to the
        // vertical; that is why the abdomen's height goes in the third place.
        model.Cylinder(centre, {abdomen.Size.x * across * 1.08f, 0.045f, abdomen.Size.y * across * 1.08f},
                       colour, glm::angleAxis(glm::half_pi<float>(), glm::vec3(1.0f, 0.0f, 0.0f)));
    }
}

SArtMeshes MakeUnit(EArtFamily family, int rank, EArtTeam team)
{
    CArtModel model;
    // Rank 1 is 1.0 and rank 20 is 1 + 0.035 * 19 = 1.665, which a boss multiplies by 1.8 to
    // 2.997. The clamp matches the one in UnitMeshes' key.
    const float size = (1.0f + kGrowthPerRank * static_cast<float>(std::clamp(rank, 1, kMaxRank) - 1)) *
                       (family == EArtFamily::Boss ? kBossScale : 1.0f);
    model.SetBase(glm::scale(glm::mat4(1.0f), glm::vec3(size)));
    const glm::vec4 body = TeamColour(team);
    const glm::vec4 head = Shade(body, 0.8f);
    const bool round = family == EArtFamily::Ranged;

    // At scale 1 the disc reaches from 0.04 to 0.05, just over the 0.04 top of a cell's plate,
    // which would otherwise cover it.
    model.Cylinder({0.0f, 0.045f, -0.08f}, {0.62f, 0.01f, 0.9f}, kShadowColour);
    SAbdomen abdomen;
    if (round)
    {
        abdomen = {{0.0f, 0.45f, -0.32f}, {0.5f, 0.44f, 0.56f}};
        model.Sphere(abdomen.Centre, abdomen.Size, body);
        model.Sphere({0.0f, 0.4f, 0.02f}, glm::vec3(0.24f), head);
        model.Sphere({0.0f, 0.5f, 0.3f}, glm::vec3(0.34f), head);
    }
    else
    {
        abdomen = {{0.0f, 0.42f, -0.32f}, {0.42f, 0.34f, 0.48f}};
        model.Box(abdomen.Centre, abdomen.Size, body);
        model.Box({0.0f, 0.4f, 0.02f}, {0.22f, 0.2f, 0.24f}, head);
        model.Box({0.0f, 0.5f, 0.28f}, {0.32f, 0.28f, 0.28f}, head);
        for (const float side : {-1.0f, 1.0f})
            model.Box({side * 0.09f, 0.42f, 0.47f}, {0.05f, 0.05f, 0.16f}, kLegColour,
                      glm::angleAxis(side * -0.35f, glm::vec3(0.0f, 1.0f, 0.0f)));
    }
    for (const float side : {-1.0f, 1.0f})
        model.Sphere({side * 0.1f, 0.56f, 0.43f}, glm::vec3(0.07f), kEyeColour);
    if (family == EArtFamily::Boss)
        for (int spike = -1; spike <= 1; ++spike)
            model.Box({0.09f * static_cast<float>(spike), 0.7f, 0.28f},
                      {0.06f, spike == 0 ? 0.16f : 0.11f, 0.06f}, kCrownColour);
    AddLegsAndAntennae(model);
    AddStripes(model, abdomen, round, rank);
    return model.Build();
}

SArtMeshes MakeFrame(const glm::vec4& colour, bool glow)
{
    CArtModel model;
    model.SetGlow(glow);
    constexpr float kOuter = 1.9f;
    constexpr float kBar = 0.14f;
    for (const float side : {-1.0f, 1.0f})
    {
        const float offset = side * (kOuter - kBar) * 0.5f;
        model.Box({offset, 0.06f, 0.0f}, {kBar, 0.06f, kOuter}, colour);
        // These bars are shortened by two bar widths, to 1.62, so they fit between the other pair
        // without overlapping at the corners.
        model.Box({0.0f, 0.06f, offset}, {kOuter - 2.0f * kBar, 0.06f, kBar}, colour);
    }
    return model.Build();
}

SArtMeshes MakeProjectile(int kind)
{
    // Kinds spread round the colour wheel by the golden angle, so neighbours differ.
    const float hue = std::fmod(0.08f + 0.618034f * static_cast<float>(kind), 1.0f);
    // Turns the hue into red, green and blue at full strength. Kind 0 has hue 0.08, which gives 1,
    // 0.48 and 0; the mix with one fifth white then makes it 1, 0.584 and 0.2.
    const glm::vec3 rgb = glm::clamp(
        glm::abs(glm::mod(hue * 6.0f + glm::vec3(0.0f, 4.0f, 2.0f), 6.0f) - 3.0f) - 1.0f, 0.0f, 1.0f);
    const glm::vec4 colour(glm::mix(glm::vec3(1.0f), rgb, 0.8f), 1.0f);
    CArtModel model;
    model.SetGlow(true);
    model.Sphere({0.0f, 0.0f, 0.0f}, glm::vec3(0.3f), colour);
    // Runs from z -0.45 to -0.05, so its front end is hidden inside the ball of radius 0.15.
    model.Cylinder({0.0f, 0.0f, -0.25f}, {0.12f, 0.4f, 0.12f}, Shade(colour, 0.7f),
                   glm::angleAxis(glm::half_pi<float>(), glm::vec3(1.0f, 0.0f, 0.0f)));
    return model.Build();
}

SParticleBurstSettings BurstSettings(EArtBurst burst)
{
    // None leaves with the struct's defaults. The lists below fill the fields in their declared
    // order, so reordering SParticleBurstSettings would change the effects.
    SParticleBurstSettings settings;
    switch (burst)
    {
        case EArtBurst::Merge:
            settings = {
                28, 0.7f, 4.0f, 3.0f, 0.16f, 0.6f, {{0.4f, 0.85f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}}};
            break;
        case EArtBurst::Hit:
            settings = {
                14, 0.35f, 3.0f, 4.0f, 0.16f, 0.3f, {{1.0f, 0.9f, 0.4f, 1.0f}, {1.0f, 0.5f, 0.1f, 1.0f}}};
            break;
        case EArtBurst::Confetti:
            settings = {
                48, 2.0f, 7.0f, 5.0f, 0.18f, 0.85f, {{1.0f, 0.3f, 0.5f, 1.0f}, {0.3f, 0.9f, 1.0f, 1.0f}}};
            break;
        case EArtBurst::BuyUnit:
            settings = {
                20, 0.5f, 2.0f, -1.0f, 0.22f, 0.3f, {{0.95f, 0.93f, 0.85f, 1.0f}, {0.8f, 0.78f, 0.7f, 1.0f}}};
            break;
        case EArtBurst::None:
            break;
    }
    return settings;
}

const SArtMeshes& UnitMeshes(EArtFamily family, int rank, EArtTeam team)
{
    // Kind, family, rank and team each get their own bits. The rank is clamped first, so rank 25
    // finds the mesh of rank 20 instead of building a copy.
    const uint64_t key = (1ull << 56) | (static_cast<uint64_t>(family) << 16) |
                         (static_cast<uint64_t>(std::clamp(rank, 1, kMaxRank)) << 8) |
                         static_cast<uint64_t>(team);
    return CArtModel::Cached(key, [&] { return MakeUnit(family, rank, team); });
}
}  // namespace

CMeshRenderer& CPlaceholderArt::DressUnit(CObject& object, EArtFamily family, int rank, EArtTeam team)
{
    CMeshRenderer& body = CArtModel::AttachAll(object, "UnitArt", UnitMeshes(family, rank, team), 0.0f);
    body.Object().AddComponent<CPlaceholderPose>();
    return body;
}

// Size, team colour and stripes are all part of the mesh, so swapping it is enough; the renderer's
// materials stay as they are.
void CPlaceholderArt::RedressUnit(CMeshRenderer& body, EArtFamily family, int rank, EArtTeam team)
{
    // A unit has no shining part, so its one renderer is the whole body.
    body.SetMesh(UnitMeshes(family, rank, team).Solid);
}

SCellArt CPlaceholderArt::DressCell(CObject& object)
{
    const SArtMeshes& plate = CArtModel::Cached(
        2ull << 56,
        []
        {
            CArtModel model;
            model.Box({0.0f, 0.02f, 0.0f}, {1.84f, 0.04f, 1.84f}, {0.9f, 0.95f, 0.86f, 1.0f});
            return model.Build();
        });
    const SArtMeshes& selected = CArtModel::Cached((2ull << 56) | 1,
                                                   [] {
                                                       return MakeFrame({1.0f, 0.85f, 0.1f, 1.0f}, false);
                                                   });
    const SArtMeshes& merge = CArtModel::Cached((2ull << 56) | 2,
                                                [] {
                                                    return MakeFrame({0.3f, 1.0f, 0.45f, 1.0f}, true);
                                                });
    SCellArt art;
    art.Plate = &CArtModel::Attach(object, "Plate", plate.Solid);
    art.Selected = &CArtModel::Attach(object, "Selected", selected.Solid);
    // MakeFrame built this one with glow on, so its geometry is in Glow, while the other two are
    // in Solid.
    art.Merge = &CArtModel::Attach(object, "Merge", merge.Glow, 0.6f);
    return art;
}

CMeshRenderer& CPlaceholderArt::DressProjectile(CObject& object, int kind)
{
    // Going through uint32_t keeps a negative kind in the low 32 bits; widened directly, -1 would
    // set every bit and lose the 3 in the top byte.
    const SArtMeshes& meshes = CArtModel::Cached((3ull << 56) | static_cast<uint32_t>(kind),
                                                 [kind] { return MakeProjectile(kind); });
    return CArtModel::Attach(object, "ProjectileArt", meshes.Glow, 0.7f);
}

CParticleBurst& CPlaceholderArt::DressBurst(CObject& object, EArtBurst burst)
{
    auto* system = object.AddComponent<CParticleBurst>();
    system->SetSettings(BurstSettings(burst));
    // The burst is not started here; nothing flies until the caller uses Play.
    return *system;
}
}  // namespace Platform
