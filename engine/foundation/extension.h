#pragma once

namespace Platform
{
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
    static float ToFloat(bool value) { return value ? 1.0f : 0.0f; }
};
}  // namespace VelmoEngine
