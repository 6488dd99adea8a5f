#pragma once

#include <string>

#include "engine/presentation/widgets/ui_text.h"
#include "platform/object/component.h"

namespace Platform
{
class CObject;
}

namespace Pexora
{
// The stamp over a pack that was taken as often as a day allows.
class CMenuShopLockGraphic final : public Platform::CComponent
{
public:
    // Designer data.
    Platform::CObject* checkIcon = nullptr;
    VelmoEngine::CUiText infoText;
    std::string defaultLocalizationTextKey;

    void Init() { infoText.Init(); }
    void SetActive(bool state);
};
}  // namespace Pexora
