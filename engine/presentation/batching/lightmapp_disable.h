#pragma once

#include <cstdint>
#include <string>

#include "platform/object/component.h"

namespace VelmoEngine
{
enum class ELightmappState : int32_t
{
    None = 0,
    Enable = 1,   // shown only while baking
    Disable = 2,  // hidden only while baking
};

// Switches its object for a lightmap bake and back.
class CLightmappDisable : public Platform::CComponent
{
public:
    void SetState(bool pBaking);

    std::string Notes = "Enable - Na bake se zapne. Disable - Na bake se vypne.";
    ELightmappState StateForLightmapping = ELightmappState::None;
};
}  // namespace VelmoEngine
