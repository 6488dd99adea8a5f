#pragma once

#include "game/interface/floating/ui_floating_number.h"
#include "game/interface/floating/ui_floating_unit_manager.h"
#include "platform/core/random.h"

namespace Pexora
{
// Rising damage numbers over damaged enemy units.
class CUiFloatingNumberManager : public CUiFloatingUnitManager<EFloatingNumberType, CUiFloatingNumber>
{
public:
    void OnUnitDamaged(CUnitBase* unit, int damage);
    void ReleaseNumber(CUiFloatingNumber& number) { Return(&number); }
    // The numbers' own scatter, apart from the shared generator so the battle draws the same with or
    // without them.
    Platform::CRandom& Random() { return random; }

protected:
    void Subscribe(CUnitManager& units, CArenaLevelController& level) override;
    void Unsubscribe(CUnitManager* units, CArenaLevelController* level) override;

private:
    Platform::CRandom random;
};
}  // namespace Pexora
