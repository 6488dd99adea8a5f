#pragma once

#include "engine/presentation/menus/menu_part.h"
#include "platform/object/component.h"
#include "platform/object/life_token.h"

namespace VelmoEngine
{
class CMultiImageBase;
}

namespace Pexora
{
class CUiSlider;

// Shows the switch's on picture (image 1) above one half and its off picture (image 0) otherwise.
class CUiSliderUpdateVisual : public Platform::CComponent, public VelmoEngine::IMenuPartInit
{
public:
    static constexpr int kOffImage = 0;
    static constexpr int kOnImage = 1;

    // Designer data, bound from the layout.
    CUiSlider* slider = nullptr;
    VelmoEngine::CMultiImageBase* multiImage = nullptr;

    void InitMenuPart() override;

protected:
    void OnTeardown() override;

private:
    void Repaint(float value);

    // The switch may lie on an object freed before this one.
    Platform::CHandle<CUiSlider> listenedTo;
};
}  // namespace Pexora
