#pragma once

#include <span>

namespace VelmoEngine
{
// A font as the engine sees it: the characters it can draw.
class IFontAsset
{
public:
    virtual ~IFontAsset() = default;
    virtual std::span<const char32_t> CharacterTable() const = 0;
};
}  // namespace VelmoEngine
