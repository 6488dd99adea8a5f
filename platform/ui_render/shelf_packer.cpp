/*
 * Hands out atlas corners from one cursor that moves right along a shelf or down to the next,
 * never back.
 */
#include "platform/ui_render/shelf_packer.h"

#include <algorithm>

namespace Platform
{
std::optional<glm::ivec2> CShelfPacker::Place(glm::ivec2 size)
{
    const glm::ivec2 padded = size + m_padding * 2;
    if (padded.x > m_size.x)
        return std::nullopt;
    if (m_cursor.x + padded.x > m_size.x)
    {
        // The closed shelf takes the height of its tallest padded rectangle.
        m_cursor = {0, m_cursor.y + m_shelfHeight};
        m_shelfHeight = 0;
    }
    if (m_cursor.y + padded.y > m_size.y)
        return std::nullopt;
    const glm::ivec2 corner = m_cursor + m_padding;
    m_cursor.x += padded.x;
    m_shelfHeight = std::max(m_shelfHeight, padded.y);
    return corner;
}
}  // namespace Platform
