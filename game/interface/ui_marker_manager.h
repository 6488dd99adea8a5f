#pragma once

#include <memory>

#include "engine/foundation/pools/simple_pool.h"
#include "game/interface/ui_marker.h"
#include "platform/object/component.h"

namespace Pexora
{
// Pool of the badges that screens attach to buttons and icons.
class CUiMarkerManager : public Platform::CComponent
{
public:
    // Designer data: how a marker is made, and how many are made at Init.
    VelmoEngine::SSimplePoolTemplate<CUiMarker> markerTemplate;
    int initialPoolSize = 5;

    void Init();
    // A free marker (the pool grows when none is); null when no marker can be made.
    CUiMarker* GetMarker();
    void ReturnMarker(CUiMarker* marker);

private:
    std::unique_ptr<VelmoEngine::CSimplePool<CUiMarker>> pool;
};
}  // namespace Pexora
