#pragma once

#include <cstdint>

#include "engine/presentation/widgets/arrow.h"
#include "platform/object/life_token.h"

namespace VelmoEngine
{
// A damage source that an arrow points at.
struct SInflictor
{
    // The source's object (transforms have no life token of their own).
    Platform::CHandle<Platform::CObject> Transform;
    CArrow* Arrow = nullptr;
    double DamageTime = 0.0;  // on the game clock [Units: s]
};

struct SInflictorInfo
{
    SInflictor Inflictor;
    uintptr_t Id = 0;
};
}  // namespace VelmoEngine
