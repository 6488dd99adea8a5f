#pragma once

#include <optional>

#include "platform/object/object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace VelmoEngine
{
// One pooled damage-direction arrow of the pain display.
struct CArrow
{
    Platform::CRectTransform* rect = nullptr;
    Platform::CImage* img = nullptr;  // null when the arrow's template has no image
    std::optional<float> angle;       // none until it first points somewhere [Units: degrees]
    Platform::CObject* gObject = nullptr;
};
}  // namespace VelmoEngine
