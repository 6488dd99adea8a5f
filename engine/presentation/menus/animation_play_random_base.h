#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/animation/state_machine_behaviour.h"

namespace VelmoEngine
{
// Base of the state behaviours that write a random id from a designer list into an animator
// parameter, so that the state machine can branch to a random variant.
class CAnimationPlayRandomBase : public Platform::CStateMachineBehaviour
{
public:
    std::string parameter;
    std::vector<int32_t> ids;

protected:
    // Hashes the parameter's name and reports an empty list, the first time only.
    void TryInit(const Platform::CAnimator& animator);
    // An entry of ids picked uniformly from the shared random generator; none for an empty list.
    std::optional<int32_t> PickId() const;
    int ParameterHash() const { return parameterHash; }

private:
    bool inited = false;
    int parameterHash = 0;
};
}  // namespace VelmoEngine
