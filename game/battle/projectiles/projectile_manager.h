#pragma once

#include <vector>

#include "game/battle/pools/pool_by_kind.h"
#include "game/battle/projectiles/projectile_queue.h"
#include "game/model/config/config_ids.h"
#include "platform/object/component.h"

namespace Pexora
{
class CArena;
class CProjectile;
class CUnitBase;

// Fires the ranged units' projectiles from pools of each kind, steps the flying ones every frame and
// takes them back.
class CProjectileManager : public Platform::CComponent
{
public:
    static constexpr int kPoolSize = 3;
    static constexpr int kPoolGrowth = 2;
    static constexpr size_t kFlyingCapacity = 50;

    CProjectileManager() { activeProjectiles.reserve(kFlyingCapacity); }

    // Three projectiles of each kind, made at once.
    void Init(CArena& owner);
    // A projectile of that kind from the origin's shoot point at the target; it moves in this frame
    // already. A kind without a pool fires nothing.
    void Fire(EProjectile projectile, CUnitBase& origin, CUnitBase& target);
    // Back into its pool and off the flying list.
    void Return(CProjectile* projectile);
    // Every flying projectile back into its pool, without damage.
    void Release();

    const std::vector<CProjectile*>& ActiveProjectiles() const { return activeProjectiles; }
    const CProjectileQueue* GetPool(EProjectile type) const;

protected:
    void Tick() override;

private:
    CProjectile* MakeProjectile(EProjectile type);

    CPoolByKind<EProjectile, CProjectile> pools{[this](EProjectile type) { return MakeProjectile(type); },
                                                kPoolGrowth};
    std::vector<CProjectile*> activeProjectiles;
    CArena* arena = nullptr;
};
}  // namespace Pexora
