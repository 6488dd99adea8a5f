#pragma once

#include "engine/presentation/widgets/ui_image.h"
#include "game/model/config/config_field_enums.h"
#include "game/model/config/config_ids.h"
#include "platform/object/component.h"

namespace Platform
{
class CTransform;
}

namespace Pexora
{
class CResources;
class CUiNumber;

// Shows an amount of one currency with that currency's picture; its owner grants the amount.
class CUiCoins : public Platform::CComponent
{
public:
    // Designer data, bound from the layout.
    CUiNumber* value = nullptr;
    VelmoEngine::CUiImage image;
    ECurrencySize imageSize = ECurrencySize::Small;
    // Where the owner starts the currency's flying particles when it grants the amount.
    Platform::CTransform* particleSource = nullptr;

    void Init(const CResources* resources);
    void Repaint(int amount, ECurrency currency);
    Platform::CTransform* ParticleSource() const { return particleSource; }

private:
    const CResources* resources = nullptr;
};
}  // namespace Pexora
