/*
 * Sends error messages to a log and builds primitive shape objects in the scene. CEngineDebug goes
 * straight to the platform log, while CDebug first looks for a replacement logger in Default, a
 * raw pointer that is not deleted here.
 */
#include "engine/foundation/core/debug.h"

#include "platform/core/log.h"

namespace VelmoEngine
{
ILogger* CDebug::Default = nullptr;

void CEngineDebug::LogError(std::string_view message)
{
    Platform::CLog::Error(message);
}

void CEngineDebug::LogError(std::string_view message, const Platform::CObject* context)
{
    Platform::CLog::Error(message, context);
}

void CDebug::LogError(std::string_view text, const Platform::CObject* context, bool logStacktrace)
{
    // The platform log call takes no stack trace flag, so logStacktrace matters only to a
    // replacement logger.
    if (Default != nullptr)
        Default->LogError(text, context, logStacktrace);
    else
        Platform::CLog::Error(text, context);
}

Platform::CTransform& CGizmos::GetPrimitive(EPrimitiveType type, Platform::CTransform* parent)
{
    // Indexed by the enumerator's value, so the order must match EPrimitiveType: Cube is 4 and
    // picks the fifth name.
    static constexpr const char* kNames[] = {"None", "Sphere", "Capsule", "Cylinder",
                                             "Cube", "Plane",  "Quad"};
    Platform::CObject& object =
        World().CreateObject(kNames[static_cast<int>(type)], parent != nullptr ? &parent->Object() : nullptr);
    object.AddComponent<CPrimitiveShape>(type);
    return object.Transform();
}
}  // namespace VelmoEngine
