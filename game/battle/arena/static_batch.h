#pragma once

#include <span>
#include <vector>

#include "platform/object/component.h"
#include "platform/object/life_token.h"

namespace Platform
{
class CRenderer;
}

namespace Pexora
{
// Renderers combined for static drawing under one root. Headless, it keeps which renderers are drawn
// together; a renderer destroyed with its tile drops out by itself.
class CStaticBatch : public Platform::CComponent
{
public:
    // Replaces the batch's renderers.
    void Combine(std::span<Platform::CRenderer* const> renderers);
    // The renderers still alive.
    size_t Count() const;

private:
    std::vector<Platform::CHandle<Platform::CRenderer>> renderers;
};
}  // namespace Pexora
