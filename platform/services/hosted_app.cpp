/*
 * Maps each dependency status to a fixed text.
 */
#include "platform/services/hosted_app.h"

namespace Platform
{
const char* DependencyStatusName(EDependencyStatus status)
{
    switch (status)
    {
        case EDependencyStatus::None:
            return "None";
        case EDependencyStatus::Available:
            return "Available";
        case EDependencyStatus::Missing:
            return "Missing";
        case EDependencyStatus::UpdateRequired:
            return "UpdateRequired";
        case EDependencyStatus::Disabled:
            return "Disabled";
    }
    // Reached only by a value outside the enumerators, such as a cast 9, so the result is never
    // null.
    return "Unknown";
}
}  // namespace Platform
