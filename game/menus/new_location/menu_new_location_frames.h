#pragma once

#include "engine/presentation/widgets/ui_image.h"
#include "engine/presentation/widgets/ui_text.h"
#include "platform/object/component.h"

namespace Pexora
{
struct CLocation;

// The location's name on a frame of the location's colour.
class CMenuNewLocationNameWithBg : public Platform::CComponent
{
public:
    // Designer data, bound from the layout.
    VelmoEngine::CUiText locationName;
    VelmoEngine::CUiImage bgFrame;

    void Init();
    void Show(const CLocation& location);
};

// The location's picture inside two frames of its colours.
class CMenuNewLocationVisualWithBg : public Platform::CComponent
{
public:
    // Designer data, bound from the layout.
    VelmoEngine::CUiImage locationImage;
    VelmoEngine::CUiImage outerBgFrame;
    VelmoEngine::CUiImage innerBgFrame;

    void Show(const CLocation& location);
};
}  // namespace Pexora
