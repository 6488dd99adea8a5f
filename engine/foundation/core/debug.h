#pragma once

#include <string_view>

#include "engine/foundation/config/singleton.h"

namespace Platform
{
class CObject;
}

namespace VelmoEngine
{
// Error logging to the engine log.
class CEngineDebug
{
public:
    static void LogError(std::string_view message);
    static void LogError(std::string_view message, const Platform::CObject* context);
};

// A logger that can stand in for the engine log.
class ILogger
{
public:
    virtual ~ILogger() = default;
    virtual void LogError(std::string_view text, const Platform::CObject* context, bool logStacktrace) = 0;
};

class CDebug
{
public:
    // Nothing in the game sets one; errors then go to the engine log.
    static ILogger* Default;
    static void LogError(std::string_view text, const Platform::CObject* context = nullptr,
                         bool logStacktrace = false);
};

// Shapes for debug drawing.
enum class EPrimitiveType
{
    None = 0,
    Sphere = 1,
    Capsule = 2,
    Cylinder = 3,
    Cube = 4,
    Plane = 5,
    Quad = 6,
};

// Marks an object as a primitive shape for the renderer.
class CPrimitiveShape : public Platform::CComponent
{
public:
    explicit CPrimitiveShape(EPrimitiveType type) : Type(type) {}
    const EPrimitiveType Type;
};

class CGizmos : public CSingleton<CGizmos>
{
public:
    // A new primitive shape object under parent, with no collider.
    Platform::CTransform& GetPrimitive(EPrimitiveType type, Platform::CTransform* parent);
};

// Markers that carry no behaviour while the game runs.
class CSkipUiValidation : public Platform::CComponent
{
};
class CSkipUiValidationTextCaret : public Platform::CComponent
{
public:
    void InitMenuPart() {}
    void AddSkipValidationForCaretInEditor() {}
};
class CFixRootBones : public Platform::CComponent
{
};
}  // namespace VelmoEngine
