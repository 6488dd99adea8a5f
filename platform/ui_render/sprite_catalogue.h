#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

namespace Platform
{
// Sprite id 0 draws plain colour.
inline constexpr uint32_t kNoSprite = 0;

// One sprite: its pixels and the borders that stay unstretched when it is drawn sliced.
struct SSprite
{
    glm::ivec2 Size{0};          // [Units: px]
    glm::vec4 Border{0.0f};      // left, bottom, right, top [Units: px]
    std::vector<uint32_t> Rgba;  // Size.x * Size.y pixels, top row first, bytes R, G, B, A
};

// Every sprite the interface knows, by id. The layout reads sizes and borders; a GPU renderer
// packs the pixels into its atlas.
class CSpriteCatalogue
{
public:
    // A sprite under an id already taken replaces it.
    void Add(uint32_t id, SSprite sprite) { m_sprites[id] = std::move(sprite); }
    // Null for an unknown id.
    const SSprite* Find(uint32_t id) const
    {
        const auto found = m_sprites.find(id);
        return found == m_sprites.end() ? nullptr : &found->second;
    }
    const std::unordered_map<uint32_t, SSprite>& All() const { return m_sprites; }

private:
    std::unordered_map<uint32_t, SSprite> m_sprites;
};
}  // namespace Platform
