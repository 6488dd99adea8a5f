#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "platform/ui_render/rect.h"

namespace Platform
{
// The screen the interface is drawn on: its size and the safe area (the part no notch, rounded
// corner or system bar covers). Screen points, origin at the lower left.
class CScreenMetrics
{
public:
    glm::vec2 Size() const { return m_size; }
    // The set safe area inside the screen; the whole screen when none is set.
    SRect SafeArea() const
    {
        const SRect whole{glm::vec2(0.0f), m_size};
        return m_safeArea ? m_safeArea->Intersection(whole) : whole;
    }
    void SetSafeArea(std::optional<SRect> area) { m_safeArea = area; }

    // The interface system keeps it in step with the window.
    void SetSize(glm::vec2 size) { m_size = size; }

private:
    glm::vec2 m_size{0.0f};
    std::optional<SRect> m_safeArea;
};
}  // namespace Platform
