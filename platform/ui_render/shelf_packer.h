#pragma once

#include <optional>

#include <glm/glm.hpp>

namespace Platform
{
// Packs rectangles into an atlas row by row: each goes at the end of the current shelf, or starts
// a new shelf below when it does not fit. Simple and good enough for sprites and glyphs.
class CShelfPacker
{
public:
    // padding keeps neighbours apart so filtering does not bleed. [Units: px]
    CShelfPacker(glm::ivec2 size, int padding) : m_size(size), m_padding(padding) {}

    // The top-left corner for a rectangle of this size; none when the atlas is full.
    std::optional<glm::ivec2> Place(glm::ivec2 size);
    glm::ivec2 Size() const { return m_size; }

private:
    glm::ivec2 m_size;
    int m_padding;
    glm::ivec2 m_cursor{0};
    int m_shelfHeight = 0;
};
}  // namespace Platform
