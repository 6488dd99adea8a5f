#include "platform/render3d/arena_palette.h"

#include <iterator>

namespace Platform
{
namespace
{
constexpr glm::vec4 Rgb(float r, float g, float b)
{
    return {r, g, b, 1.0f};
}

constexpr SArenaPalette kPalettes[] = {
    // Garden: grass, a wooden fence, flowers.
    {Rgb(0.36f, 0.62f, 0.24f), Rgb(0.31f, 0.56f, 0.21f), Rgb(0.55f, 0.37f, 0.2f), Rgb(0.66f, 0.47f, 0.27f),
     Rgb(0.27f, 0.48f, 0.19f), Rgb(0.2f, 0.42f, 0.14f), Rgb(0.95f, 0.45f, 0.65f), 0.0f},
    // City: asphalt, brick walls, yellow road paint.
    {Rgb(0.42f, 0.43f, 0.45f), Rgb(0.37f, 0.38f, 0.4f), Rgb(0.66f, 0.3f, 0.24f), Rgb(0.75f, 0.72f, 0.66f),
     Rgb(0.3f, 0.31f, 0.33f), Rgb(0.56f, 0.58f, 0.62f), Rgb(0.98f, 0.82f, 0.2f), 0.2f},
    // Sewer: wet stone, mossy walls, green slime.
    {Rgb(0.3f, 0.38f, 0.37f), Rgb(0.26f, 0.33f, 0.32f), Rgb(0.35f, 0.42f, 0.33f), Rgb(0.44f, 0.5f, 0.4f),
     Rgb(0.14f, 0.2f, 0.2f), Rgb(0.4f, 0.36f, 0.3f), Rgb(0.45f, 0.9f, 0.3f), 0.5f},
    // Excavations: sand, earth walls, blue tarpaulin.
    {Rgb(0.8f, 0.66f, 0.43f), Rgb(0.74f, 0.6f, 0.38f), Rgb(0.55f, 0.4f, 0.26f), Rgb(0.63f, 0.48f, 0.31f),
     Rgb(0.62f, 0.5f, 0.32f), Rgb(0.48f, 0.42f, 0.38f), Rgb(0.25f, 0.45f, 0.85f), 0.0f},
    // Pyramid: pale sandstone slabs, dark sandstone walls, gold.
    {Rgb(0.9f, 0.8f, 0.55f), Rgb(0.84f, 0.73f, 0.49f), Rgb(0.76f, 0.62f, 0.38f), Rgb(0.86f, 0.73f, 0.46f),
     Rgb(0.85f, 0.7f, 0.42f), Rgb(0.7f, 0.56f, 0.34f), Rgb(1.0f, 0.8f, 0.25f), 0.3f},
    // Lava land: basalt, black rock, glowing lava.
    {Rgb(0.24f, 0.2f, 0.19f), Rgb(0.2f, 0.17f, 0.16f), Rgb(0.14f, 0.12f, 0.12f), Rgb(0.3f, 0.22f, 0.18f),
     Rgb(0.12f, 0.09f, 0.08f), Rgb(0.18f, 0.15f, 0.14f), Rgb(1.0f, 0.42f, 0.08f), 1.0f},
};
}  // namespace

const SArenaPalette& ArenaPalette(EArtArena arena)
{
    const auto index = static_cast<size_t>(arena);
    return index >= 1 && index <= std::size(kPalettes) ? kPalettes[index - 1] : kPalettes[0];
}
}  // namespace Platform
