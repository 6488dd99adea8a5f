#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "platform/ui_render/rect.h"

namespace Platform
{
// Which texture a quad samples.
enum class EDrawTexture : uint8_t
{
    None = 0,
    White = 1,   // plain colour
    Sprite = 2,  // Id is a sprite id; UVs run 0-1 over the sprite
    Glyph = 3,   // Id is a Unicode code point; UVs run 0-1 over the glyph's cell
};

// One textured quad of the interface, in screen points with the origin at the lower left.
// Corners go round the quad (0-1-2 and 0-2-3 are its triangles); a corner may repeat, which
// makes the pie pieces of radial fills.
struct SDrawQuad
{
    std::array<glm::vec2, 4> Positions{};
    std::array<glm::vec2, 4> Uvs{};
    std::array<glm::vec4, 4> Uvs1{};  // second coordinates, written by mesh modifiers
    glm::vec4 Color{1.0f};
    SRect Clip = SRect::Unbounded();  // fragments outside are not drawn [Units: screen points]
    EDrawTexture Texture = EDrawTexture::White;
    uint32_t Id = 0;
};

// What the interface draws in one frame, back to front. Cleared and refilled every frame; its
// buffer keeps its capacity, so a warm frame allocates nothing.
class CDrawList
{
public:
    static constexpr size_t kReservedQuads = 1024;

    CDrawList() { m_quads.reserve(kReservedQuads); }

    void Clear(glm::vec2 screenSize)
    {
        m_quads.clear();
        m_screenSize = screenSize;
    }
    void Add(const SDrawQuad& quad) { m_quads.push_back(quad); }

    const std::vector<SDrawQuad>& Quads() const { return m_quads; }
    // The quads from `first` on, to rewrite what was just added.
    std::span<SDrawQuad> QuadsFrom(size_t first) { return std::span<SDrawQuad>(m_quads).subspan(first); }
    // [Units: screen points]
    glm::vec2 ScreenSize() const { return m_screenSize; }

private:
    std::vector<SDrawQuad> m_quads;
    glm::vec2 m_screenSize{0.0f};
};
}  // namespace Platform
