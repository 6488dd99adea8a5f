#pragma once

#include "engine/foundation/pools/poolable.h"
#include "platform/object/component.h"

namespace VelmoEngine
{
class CPoolIdBase;

// Returns its pooled object to the pool a set time after it was taken out, on the level clock.
class CReturnToPoolAfterTime : public Platform::CComponent, public IPoolable
{
public:
    // Starts the countdown from now.
    void Init();
    void SetDeatroyDelay(float delay) { destroyDelay = delay; }

    void OnPoolInit() override;
    void OnReturnToPool() override { SetEnabled(true); }
    void OnGetFromPool() override { Init(); }

    float destroyDelay = 3.0f;  // [Units: s]
    bool returnToParent = false;

protected:
    void OnBegin() override { Init(); }
    void Tick() override;

private:
    void DestroyObject();

    double m_destroyTime = 0.0;  // on the level clock
    CPoolIdBase* m_poolId = nullptr;
};
}  // namespace VelmoEngine
