#pragma once

#include <cstdint>
#include <vector>

#include "game/model/config/enum_table.h"
#include "platform/object/component.h"

namespace Platform
{
class CRenderer;
}

namespace Pexora
{
#define PEXORA_EBATCHTYPE(X) X(None, 0) X(Static, 1) X(Dynamic, 2)
PEXORA_ENUM(EBatchType, int32_t, PEXORA_EBATCHTYPE)

// The renderers of a piece of scenery, split into those drawn and those that only cast a shadow, so the
// arena can combine each kind for static drawing.
class CBatchComponent : public Platform::CComponent
{
public:
    EBatchType type = EBatchType::Static;

    // Takes every renderer below it, in found order.
    void Init();

    const std::vector<Platform::CRenderer*>& MeshRenderers() const { return meshRenderers; }
    const std::vector<Platform::CRenderer*>& ShadowRenderers() const { return shadowRenderers; }

private:
    std::vector<Platform::CRenderer*> meshRenderers;
    std::vector<Platform::CRenderer*> shadowRenderers;
};
}  // namespace Pexora
