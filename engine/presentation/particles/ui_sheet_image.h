#pragma once

#include <array>
#include <optional>

#include <glm/vec2.hpp>

#include "platform/ui/image.h"

namespace VelmoEngine
{
// An image that can draw one cell of a sprite sheet: while texture coordinates are set, it draws its
// rectangle as one quad with them (0 to 1 over the sprite, corners lower left, upper left, upper right,
// lower right) instead of the whole sprite. Sheet particles and sheet animations drive it.
class CUiSheetImage : public Platform::CImage
{
public:
    using SUvs = std::array<glm::vec2, 4>;

    const std::optional<SUvs>& Uvs() const { return uvs; }
    void SetUvs(const SUvs& value) { uvs = value; }
    void ClearUvs() { uvs.reset(); }

    void Populate(const Platform::SGraphicContext& context, Platform::CDrawList& out) override;

private:
    std::optional<SUvs> uvs;
};
}  // namespace VelmoEngine
