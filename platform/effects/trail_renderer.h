#pragma once

#include <cstddef>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/object/component.h"

namespace Platform
{
// The ribbon behind a moving object, headless: the last positions of its owner, one per frame while
// emitting, up to a fixed number that is allocated once.
class CTrailRenderer : public CComponent
{
public:
    static constexpr size_t kMaxPoints = 32;

    CTrailRenderer() { m_points.reserve(kMaxPoints); }

    bool IsEmitting() const { return m_emitting; }
    void SetEmitting(bool emitting) { m_emitting = emitting; }
    // Drops every point, so a reused object does not draw a ribbon from its old place.
    void Clear() { m_points.clear(); }
    size_t PointCount() const { return m_points.size(); }

protected:
    void LateTick() override;

private:
    std::vector<glm::vec3> m_points;  // oldest first
    bool m_emitting = true;
};
}  // namespace Platform
