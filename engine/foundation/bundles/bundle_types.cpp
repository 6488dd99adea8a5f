/*
 * Turns a bundle load result into text through a switch, falling back to the number for a value
 * outside the enumeration.
 */
#include "engine/foundation/bundles/bundle_types.h"

namespace VelmoEngine
{
std::string BundleLoadResultName(EBundleLoadResult result)
{
    switch (result)
    {
        case EBundleLoadResult::None:
            return "None";
        case EBundleLoadResult::Running:
            return "Running";
        case EBundleLoadResult::Downloaded:
            return "Downloaded";
        case EBundleLoadResult::Done:
            return "Done";
        case EBundleLoadResult::NetworkError:
            return "NetworkError";
        case EBundleLoadResult::FileDontExist:
            return "FileDontExist";
        case EBundleLoadResult::InvalidBundle:
            return "InvalidBundle";
        case EBundleLoadResult::Aborted:
            return "Aborted";
        case EBundleLoadResult::UnpackFailed:
            return "UnpackFailed";
    }
    // The switch has no default, so a compiler that checks enum switches can warn when a new
    // result has no name. A value of 42 cast to the enum gives "42".
    return std::to_string(static_cast<int32_t>(result));
}
}  // namespace VelmoEngine
