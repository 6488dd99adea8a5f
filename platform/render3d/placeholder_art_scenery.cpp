// The arena tiles, outskirts and world map dioramas of the placeholder art.
#include "platform/render3d/placeholder_art.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/render3d/arena_palette.h"
#include "platform/render3d/art_model.h"

namespace Platform
{
namespace
{
constexpr float kTile = 2.0f;         // tiles are 2 x 2 [Units: wu]
constexpr float kGroundDepth = 0.3f;  // [Units: wu]
constexpr float kWallHeight = 1.1f;
constexpr float kWallThickness = 0.6f;
constexpr float kIslandDiameter = 3.4f;
constexpr int kOutskirtProps = 24;

glm::vec4 Mix(const glm::vec4& a, const glm::vec4& b, float t)
{
    return a + (b - a) * t;
}

// A repeatable value in [0, 1) for a seed, so variants and props look the same every run.
float Scatter(int seed)
{
    // The large factor leaves a fraction that jumps about even between neighbouring seeds. Using
    // floor and not a cast keeps negative products in range: -0.25 becomes -0.25 + 1 = 0.75.
    const float value = std::sin(static_cast<float>(seed) * 12.9898f + 4.1414f) * 43758.5453f;
    return value - std::floor(value);
}

uint64_t Key(uint64_t kind, EArtArena arena, uint64_t detail)
{
    // The kind fills the top byte, the arena starts at bit 32 and detail has the bits below, so
    // detail must stay under 2^32. The callers use kinds 4 to 6, because units, cells and
    // projectiles put 1 to 3 in their keys for the same cache.
    return (kind << 56) | (static_cast<uint64_t>(arena) << 32) | detail;
}

// A small thing characteristic of the arena, standing on y = 0 at the point, roughly `size` big.
void AddProp(CArtModel& model, EArtArena arena, const SArenaPalette& palette, const glm::vec3& at, float size,
             int seed)
{
    // The City, Sewer and Pyramid props are turned by this and the others ignore it. One yaw
    // serves all steps of a pyramid, which keeps them aligned.
    const float turn = Scatter(seed) * glm::two_pi<float>();
    const glm::quat yaw = glm::angleAxis(turn, glm::vec3(0.0f, 1.0f, 0.0f));
    switch (arena)
    {
        case EArtArena::City:
            // The centre is at half the height of 1.5 * size, so the block stands on the point.
            // seed + 1 gives a shade that does not follow the turn.
            model.Box(at + glm::vec3(0.0f, size * 0.75f, 0.0f), {size * 0.8f, size * 1.5f, size * 0.8f},
                      Mix(palette.Prop, palette.WallTop, Scatter(seed + 1)), yaw);
            break;
        case EArtArena::Sewer:
            // The factor on the right acts first: it lays the pipe down, then yaw turns it about
            // the vertical. In the other order yaw would only spin the upright cylinder about its
            // own axis and every pipe would point the same way.
            model.Cylinder(at + glm::vec3(0.0f, size * 0.3f, 0.0f), {size * 0.5f, size * 1.6f, size * 0.5f},
                           palette.Prop,
                           yaw * glm::angleAxis(glm::half_pi<float>(), glm::vec3(0.0f, 0.0f, 1.0f)));
            break;
        case EArtArena::Excavations:
            model.Sphere(at + glm::vec3(0.0f, size * 0.2f, 0.0f), {size, size * 0.6f, size * 0.8f},
                         palette.Prop);
            break;
        case EArtArena::Pyramid:
            for (int step = 0; step < 3; ++step)
            {
                const float width = size * (1.0f - 0.3f * static_cast<float>(step));
                // Each step is 0.3 * size high and its centre 0.3 * size above the last, so they
                // stack without gaps, with widths of 1, 0.7 and 0.4 times size.
                model.Box(at + glm::vec3(0.0f, size * (0.15f + 0.3f * static_cast<float>(step)), 0.0f),
                          {width, size * 0.3f, width}, palette.Wall, yaw);
            }
            break;
        case EArtArena::LavaLand:
            model.Sphere(at + glm::vec3(0.0f, size * 0.25f, 0.0f), {size, size * 0.7f, size}, palette.Prop);
            model.SetGlow(true);
            model.Sphere(at + glm::vec3(0.0f, size * 0.55f, 0.0f), glm::vec3(size * 0.25f), palette.Accent);
            // The caller may keep adding to this model, so glow has to be off again or later parts
            // would glow too.
            model.SetGlow(false);
            break;
        case EArtArena::Garden:
        case EArtArena::None:
            model.Sphere(at + glm::vec3(0.0f, size * 0.35f, 0.0f), {size, size * 0.8f, size}, palette.Prop);
            model.Sphere(at + glm::vec3(0.0f, size * 0.75f, 0.0f), glm::vec3(size * 0.25f), palette.Accent);
            break;
    }
}

void AddGround(CArtModel& model, const SArenaPalette& palette, int variant)
{
    const glm::vec4 colour = variant % 2 == 0 ? palette.Ground : palette.GroundAlt;
    // Lowered by half its depth, so that the top lies at y = 0, where details and walls start.
    model.Box({0.0f, -kGroundDepth * 0.5f, 0.0f}, {kTile, kGroundDepth, kTile}, colour);
}

// A detail on a floor tile that differs between variants. It stays below the top of a board cell's plate
// (0.04 up), so it never shows through the plates.
void AddGroundDetail(CArtModel& model, EArtArena arena, const SArenaPalette& palette, int variant)
{
    // Up to 0.6 from the middle on either axis, so even the 0.7 wide Sewer puddle ends at 0.95,
    // inside the tile's edge at 1. The two seeds differ so that x and z are not tied together.
    const glm::vec3 at((Scatter(variant * 7) - 0.5f) * 1.2f, 0.0f, (Scatter(variant * 7 + 3) - 0.5f) * 1.2f);
    switch (arena)
    {
        case EArtArena::City:
            model.Box({0.0f, 0.005f, 0.0f}, {0.12f, 0.01f, 0.8f}, palette.Accent);
            break;
        case EArtArena::Sewer:
            model.SetGlow(true);
            model.Cylinder(at, {0.7f, 0.01f, 0.5f}, palette.Accent);
            model.SetGlow(false);
            break;
        case EArtArena::LavaLand:
            model.SetGlow(true);
            model.Box(at, {0.08f, 0.012f, 0.9f}, palette.Accent,
                      glm::angleAxis(Scatter(variant) * 3.0f, glm::vec3(0.0f, 1.0f, 0.0f)));
            model.SetGlow(false);
            break;
        case EArtArena::Pyramid:
            // Joints on the +x and +z edges only: in a grid of such tiles the neighbours bring the
            // other two, so no edge gets its line twice.
            model.Box({0.0f, 0.004f, kTile * 0.5f - 0.02f}, {kTile, 0.008f, 0.04f}, palette.Wall);
            model.Box({kTile * 0.5f - 0.02f, 0.004f, 0.0f}, {0.04f, 0.008f, kTile}, palette.Wall);
            break;
        case EArtArena::Excavations:
            model.Sphere(at, {0.18f, 0.06f, 0.14f}, palette.Prop);
            break;
        case EArtArena::Garden:
        case EArtArena::None:
            for (int blade = 0; blade < 3; ++blade)
                model.Box(at + glm::vec3(0.06f * static_cast<float>(blade), 0.0175f, 0.0f),
                          {0.03f, 0.035f, 0.03f}, palette.Prop);
            break;
    }
}

// A wall along the -x side, or, turned, along +z.
void AddWall(CArtModel& model, const SArenaPalette& palette, bool alongZ)
{
    // (2 - 0.6) / 2 = 0.7 puts the wall's outer face exactly on the tile's edge at 1.
    const float offset = (kTile - kWallThickness) * 0.5f;
    const glm::vec3 centre = alongZ ? glm::vec3(0.0f, 0.0f, offset) : glm::vec3(-offset, 0.0f, 0.0f);
    const glm::vec3 size = alongZ ? glm::vec3(kTile, kWallHeight, kWallThickness)
                                  : glm::vec3(kWallThickness, kWallHeight, kTile);
    model.Box(centre + glm::vec3(0.0f, kWallHeight * 0.5f, 0.0f), size, palette.Wall);
    // The wall's own height is multiplied away and replaced by 0.1, so the cap of the -x wall is
    // 0.648 x 0.1 x 2 and rests on the wall's top at 1.1.
    model.Box(centre + glm::vec3(0.0f, kWallHeight + 0.05f, 0.0f),
              size * glm::vec3(1.08f, 0.0f, 1.0f) + glm::vec3(0.0f, 0.1f, 0.0f), palette.WallTop);
}

SArtMeshes MakeTile(EArtArena arena, EArtTile tile, int variant)
{
    const SArenaPalette& palette = ArenaPalette(arena);
    CArtModel model;
    AddGround(model, palette, variant);
    switch (tile)
    {
        case EArtTile::Corner:
        {
            AddWall(model, palette, false);
            AddWall(model, palette, true);
            const float offset = (kTile - kWallThickness) * 0.5f;
            // The two walls overlap in this corner; the thicker post, 1.43 high, covers the joint
            // and rises over the caps, which end at 1.2.
            model.Box({-offset, kWallHeight * 0.65f, offset}, {0.8f, kWallHeight * 1.3f, 0.8f},
                      palette.WallTop);
            break;
        }
        case EArtTile::Wall:
            AddWall(model, palette, false);
            break;
        case EArtTile::Ground:
        case EArtTile::None:
            AddGroundDetail(model, arena, palette, variant);
            break;
    }
    return model.Build();
}

SArtMeshes MakeOutskirt(EArtArena arena)
{
    const SArenaPalette& palette = ArenaPalette(arena);
    CArtModel model;
    // Its top is at -0.3, level with the bottom of the tiles, so they rest on it; the props are
    // placed at the same height.
    model.Box({0.0f, -kGroundDepth - 0.05f, 0.0f}, {200.0f, 0.1f, 200.0f}, palette.Outskirt);
    for (int i = 0; i < kOutskirtProps; ++i)
    {
        // Each prop has its own 15 degree slice of the circle and Scatter moves it within that
        // slice, so the ring looks random but the props cannot gather on one side.
        const float angle = glm::two_pi<float>() * (static_cast<float>(i) + Scatter(i)) / kOutskirtProps;
        // Between 9 and 14 from the centre, which leaves the middle free for the board. The
        // offsets 100 and 200 keep radius and size from following the angle.
        const float radius = 9.0f + 5.0f * Scatter(i + 100);
        const glm::vec3 at(std::cos(angle) * radius, -kGroundDepth, std::sin(angle) * radius);
        AddProp(model, arena, palette, at, 1.0f + Scatter(i + 200), i);
    }
    return model.Build();
}

void AddDioramaScene(CArtModel& model, EArtArena arena, const SArenaPalette& palette)
{
    switch (arena)
    {
        case EArtArena::City:
            model.Box({0.0f, 0.01f, 0.0f}, {kIslandDiameter * 0.9f, 0.02f, 0.5f}, palette.Ground);
            model.Box({0.0f, 0.025f, 0.0f}, {0.5f, 0.01f, 0.06f}, palette.Accent);
            for (int i = 0; i < 4; ++i)
                AddProp(model, arena, palette,
                        {-1.0f + 0.66f * static_cast<float>(i), 0.0f, i % 2 == 0 ? 0.7f : -0.7f},
                        0.4f + 0.3f * Scatter(i), i);
            break;
        case EArtArena::Sewer:
        {
            model.SetGlow(true);
            model.Box({0.2f, 0.01f, 0.3f}, {2.0f, 0.02f, 0.7f}, palette.Accent);
            model.SetGlow(false);
            const glm::quat alongX = glm::angleAxis(glm::half_pi<float>(), glm::vec3(0.0f, 0.0f, 1.0f));
            model.Cylinder({-0.2f, 0.22f, -0.5f}, {0.4f, 2.2f, 0.4f}, palette.Prop, alongX);
            // The pipe ends at x = -0.2 + 1.1 = 0.9, and this wider ring sits over that end.
            model.Cylinder({0.95f, 0.22f, -0.5f}, {0.5f, 0.12f, 0.5f}, palette.Wall, alongX);
            model.Cylinder({0.9f, 0.45f, 0.6f}, {0.35f, 0.9f, 0.35f}, palette.Prop);
            for (int bar = -2; bar <= 2; ++bar)
                model.Box({-0.9f + 0.12f * static_cast<float>(bar), 0.03f, 0.75f}, {0.05f, 0.06f, 0.6f},
                          palette.Wall);
            break;
        }
        case EArtArena::Excavations:
            // Steps of 1.3 radians, close to a fifth of a circle, spread the five rocks round a
            // ring of radius 0.9; the last is at 5.2, short of the full turn at 6.28.
            for (int i = 0; i < 5; ++i)
                AddProp(model, arena, palette,
                        {std::cos(static_cast<float>(i) * 1.3f) * 0.9f, 0.0f,
                         std::sin(static_cast<float>(i) * 1.3f) * 0.9f},
                        0.3f + 0.3f * Scatter(i), i);
            model.Box({0.3f, 0.2f, -0.2f}, {0.4f, 0.4f, 0.4f}, palette.Wall);
            model.Box({0.0f, 0.06f, 0.4f}, {0.8f, 0.12f, 0.5f}, palette.Accent);
            break;
        case EArtArena::Pyramid:
            for (int step = 0; step < 4; ++step)
            {
                const float width = 2.0f - 0.45f * static_cast<float>(step);
                model.Box({0.0f, 0.15f + 0.3f * static_cast<float>(step), 0.0f}, {width, 0.3f, width},
                          step % 2 == 0 ? palette.Wall : palette.WallTop);
            }
            model.SetGlow(true);
            // The four steps end at y 1.2 and this cube starts at 1.19, so it is slightly sunk and
            // shows no gap.
            model.Box({0.0f, 1.3f, 0.0f}, glm::vec3(0.22f), palette.Accent,
                      glm::angleAxis(glm::quarter_pi<float>(), glm::vec3(0.0f, 1.0f, 0.0f)));
            model.SetGlow(false);
            break;
        case EArtArena::LavaLand:
            for (int tier = 0; tier < 3; ++tier)
            {
                const float width = 1.3f - 0.35f * static_cast<float>(tier);
                model.Cylinder({-0.4f, 0.2f + 0.4f * static_cast<float>(tier), -0.3f}, {width, 0.4f, width},
                               tier % 2 == 0 ? palette.Prop : palette.Wall);
            }
            model.SetGlow(true);
            model.Cylinder({-0.4f, 1.01f, -0.3f}, {0.4f, 0.02f, 0.4f}, palette.Accent);
            model.Box({0.1f, 0.01f, 0.1f}, {0.16f, 0.02f, 1.2f}, palette.Accent,
                      glm::angleAxis(0.8f, glm::vec3(0.0f, 1.0f, 0.0f)));
            model.Cylinder({0.6f, 0.01f, 0.6f}, {0.9f, 0.02f, 0.6f}, palette.Accent);
            model.SetGlow(false);
            AddProp(model, arena, palette, {0.8f, 0.0f, -0.6f}, 0.4f, 3);
            break;
        case EArtArena::Garden:
        case EArtArena::None:
            for (int i = 0; i < 5; ++i)
            {
                const glm::vec3 at(-1.0f + 0.5f * static_cast<float>(i), 0.0f, (Scatter(i) - 0.5f) * 1.6f);
                // Stem and blossom must use the same seed, i + 9: the stem ends at 0.5 plus the
                // scattered part, and the blossom's underside is at 0.49 plus the same amount, so
                // they touch.
                model.Rod(at, at + glm::vec3(0.0f, 0.5f + 0.3f * Scatter(i + 9), 0.0f), 0.05f, palette.Prop);
                model.Sphere(at + glm::vec3(0.0f, 0.6f + 0.3f * Scatter(i + 9), 0.0f), glm::vec3(0.22f),
                             i % 2 == 0 ? palette.Accent : glm::vec4(1.0f, 0.9f, 0.3f, 1.0f));
            }
            model.Cylinder({0.6f, 0.15f, 0.6f}, {0.12f, 0.3f, 0.12f}, {0.95f, 0.92f, 0.85f, 1.0f});
            model.Sphere({0.6f, 0.32f, 0.6f}, {0.45f, 0.2f, 0.45f}, {0.85f, 0.15f, 0.12f, 1.0f});
            break;
    }
}

SArtMeshes MakeDiorama(EArtArena arena)
{
    const SArenaPalette& palette = ArenaPalette(arena);
    CArtModel model;
    // Its top stays below the ground disc's, so the two never fight over the same depth.
    model.Cylinder({0.0f, -0.22f, 0.0f}, {kIslandDiameter, 0.4f, kIslandDiameter}, palette.Outskirt);
    model.Cylinder({0.0f, -0.025f, 0.0f}, {kIslandDiameter * 0.96f, 0.05f, kIslandDiameter * 0.96f},
                   palette.Ground);
    AddDioramaScene(model, arena, palette);
    return model.Build();
}
}  // namespace

void CPlaceholderArt::DressTile(CObject& object, EArtArena arena, EArtTile tile, int variant)
{
    // The mask keeps a large or negative variant out of the tile's bits: 256 shares the mesh of 0,
    // and -1 that of 255. MakeTile gets the same masked value, so key and mesh agree.
    const auto detail = (static_cast<uint64_t>(tile) << 8) | static_cast<uint64_t>(variant & 0xFF);
    const SArtMeshes& meshes =
        CArtModel::Cached(Key(4, arena, detail), [&] { return MakeTile(arena, tile, variant & 0xFF); });
    // A tile can have solid and glowing parts, hence AttachAll. The emission is read from the
    // palette on each call and is not part of the key.
    CArtModel::AttachAll(object, "TileArt", meshes, ArenaPalette(arena).AccentEmission);
}

void CPlaceholderArt::DressOutskirt(CObject& object, EArtArena arena)
{
    const SArtMeshes& meshes = CArtModel::Cached(Key(5, arena, 0), [&] { return MakeOutskirt(arena); });
    CArtModel::AttachAll(object, "OutskirtArt", meshes, ArenaPalette(arena).AccentEmission);
}

void CPlaceholderArt::DressDiorama(CObject& object, EArtArena arena)
{
    const SArtMeshes& meshes = CArtModel::Cached(Key(6, arena, 0), [&] { return MakeDiorama(arena); });
    CArtModel::AttachAll(object, "DioramaArt", meshes, ArenaPalette(arena).AccentEmission);
}
}  // namespace Platform
