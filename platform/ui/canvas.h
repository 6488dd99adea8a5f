#pragma once

#include <glm/glm.hpp>

#include "platform/ui/ui_component.h"

namespace Platform
{
// A screen-space canvas: the root of an interface tree, drawn over the game view.
//
// Its content is laid out at a portrait reference resolution and scaled to the screen: the
// scale matches the screen's width, its height, or a blend (MatchWidthOrHeight 0 to 1, blended
// in log space, so halving one side and doubling the other cancels out at 0.5). Canvases draw
// in SortOrder, higher on top; equal orders draw in the order they were enabled.
// A canvas below another canvas draws as part of it; disabling it hides its subtree. One that
// overrides sorting draws, and takes the pointer, by its own SortOrder among the root canvases,
// still placed, faded and clipped by what lies above it.
class CCanvas final : public CUiComponent
{
public:
    static constexpr glm::vec2 kReferenceResolution{1080.0f, 1920.0f};  // [Units: canvas units]

    ~CCanvas() override;

    int SortOrder() const { return m_sortOrder; }
    void SetSortOrder(int order) { m_sortOrder = order; }
    bool OverrideSorting() const { return m_overrideSorting; }
    void SetOverrideSorting(bool overrideSorting) { m_overrideSorting = overrideSorting; }
    glm::vec2 ReferenceResolution() const { return m_referenceResolution; }
    void SetReferenceResolution(glm::vec2 resolution);
    // 0 matches the width, 1 the height. [Limit: 0..1]
    float MatchWidthOrHeight() const { return m_match; }
    void SetMatchWidthOrHeight(float match);

    // [Units: screen points]
    glm::vec2 ScreenSize() const { return m_screenSize; }
    // Screen points per canvas unit.
    float ScaleFactor() const { return m_scaleFactor; }
    // The canvas's own size. [Units: canvas units]
    glm::vec2 Size() const { return m_screenSize / m_scaleFactor; }
    // From the canvas's space (origin at its centre) to the screen's (origin at the lower left).
    glm::mat4 CanvasToScreen() const;
    glm::vec2 ScreenToCanvas(glm::vec2 screenPoint) const;
    glm::vec2 CanvasToScreen(glm::vec2 canvasPoint) const;

    // No enabled canvas above it.
    bool IsRoot() const;
    // Drawn in a pass of its own: a root, or a nested canvas that overrides sorting.
    bool DrawsApart() const { return m_overrideSorting || IsRoot(); }
    // Order among canvases of equal SortOrder.
    uint64_t EnableSequence() const { return m_enableSequence; }

    // The interface system hands every canvas the screen's size. [Units: screen points]
    void SetScreenSize(glm::vec2 size);

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void UpdateScale();

    int m_sortOrder = 0;
    bool m_overrideSorting = false;
    glm::vec2 m_referenceResolution = kReferenceResolution;
    float m_match = 0.0f;
    glm::vec2 m_screenSize = kReferenceResolution;
    float m_scaleFactor = 1.0f;
    uint64_t m_enableSequence = 0;
};
}  // namespace Platform
