#pragma once

#include "engine/foundation/services/firebase.h"
#include "services/remote_config_pexora.h"

namespace Pexora
{
// The game's hosted services over its remote configuration.
class CFirebase final : public VelmoEngine::CFirebase<CRemoteConfigPexora, ERemoteConfigKey>
{
public:
    using VelmoEngine::CFirebase<CRemoteConfigPexora, ERemoteConfigKey>::CFirebase;
};
}  // namespace Pexora
