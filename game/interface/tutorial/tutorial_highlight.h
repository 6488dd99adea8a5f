#pragma once

#include <glm/vec2.hpp>

#include "platform/object/component.h"
#include "platform/tween/tween_handle.h"
#include "platform/ui/raycast_filter.h"

namespace Platform
{
class CCanvasGroup;
class CRectTransform;
}  // namespace Platform

namespace Pexora
{
// The tutorial's full-screen overlay: it darkens the screen around a frame over the element the player
// must touch and takes every touch that does not land on that element.
class CTutorialHighlight : public Platform::CComponent, public Platform::IRaycastFilter
{
public:
    static constexpr float kShowSeconds = 0.5f;
    static constexpr float kHideSeconds = 0.3f;

    // Designer data, bound from the layout: the frame around the target and the overlay's group.
    Platform::CRectTransform* content = nullptr;
    Platform::CCanvasGroup* canvasGroup = nullptr;

    // Hidden, letting every touch through.
    void Init();
    // Frames the target, enlarged by sizeOffset, and lets touches reach it alone, and the element to
    // press when that lies outside it.
    void Show(Platform::CRectTransform& target, glm::vec2 sizeOffset,
              Platform::CRectTransform* pressable = nullptr);
    // Fades out and lets every touch through again.
    void Release();

    Platform::CRectTransform* Target() const { return target; }
    bool IsShown() const { return target != nullptr; }
    // True (the overlay takes the touch) everywhere but on the target and the element to press.
    bool IsRaycastLocationValid(glm::vec2 screenPoint) const override;

protected:
    void OnTeardown() override;

private:
    void FadeTo(float alpha, float seconds);

    Platform::CRectTransform* target = nullptr;
    Platform::CRectTransform* pressed = nullptr;
    Platform::CTweenHandle stateTween;
};
}  // namespace Pexora
