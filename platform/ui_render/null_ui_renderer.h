#pragma once

#include <cstddef>

#include "platform/ui_render/ui_renderer.h"

namespace Platform
{
// Draws nothing; keeps the resources for layout and counts what it was given.
class CNullUiRenderer final : public IUiRenderer
{
public:
    explicit CNullUiRenderer(CUiResources resources = CUiResources::Load())
        : m_resources(std::move(resources))
    {
    }

    const CUiResources& Resources() const override { return m_resources; }
    void Draw(const CDrawList& list) override
    {
        m_lastQuadCount = list.Quads().size();
        ++m_frames;
    }

    size_t LastQuadCount() const { return m_lastQuadCount; }
    size_t Frames() const { return m_frames; }

private:
    CUiResources m_resources;
    size_t m_lastQuadCount = 0;
    size_t m_frames = 0;
};
}  // namespace Platform
