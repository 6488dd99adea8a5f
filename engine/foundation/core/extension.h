#pragma once

namespace Platform
{
class CCanvas;
class CCanvasGroup;
class CObject;
class CComponent;
}  // namespace Platform

namespace VelmoEngine
{
// Helpers on scene objects that write a state only when it changes, so no activation callbacks
// run for nothing.
class CExtension
{
public:
    // Sets the object's own active flag when it differs; null does nothing.
    static void SetActiveObject(Platform::CObject* object, bool state);
    // Sets the component's enabled flag when it differs; null does nothing.
    static void SetActiveBehaviour(Platform::CComponent* component, bool state);
    // Shows or hides the group: alpha, interaction and blocking the pointer all follow state; null
    // does nothing.
    static void SetEnableCanvas(Platform::CCanvasGroup* canvasGroup, bool state);
    // The root canvas above the component, or the nearest canvas when no root one is enabled; null
    // when there is no canvas above it.
    static Platform::CCanvas* GetRootCanvas(const Platform::CComponent& component);
    static float ToFloat(bool value) { return value ? 1.0f : 0.0f; }
};
}  // namespace VelmoEngine
