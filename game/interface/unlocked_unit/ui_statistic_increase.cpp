/*
 * Shows how much one statistic grew over the rank below and bobs the content while it is shown.
 * Init records the resting position, InitData fills the number and starts the motion, Tick moves
 * the content, and Release stops it and puts it back. Init has to run first, since the later steps
 * place the content relative to the recorded origin.
 */
#include "game/interface/unlocked_unit/ui_statistic_increase.h"

#include <cmath>

#include "game/interface/menu_manager.h"
#include "game/interface/ui_number.h"
#include "game/interface/unlocked_unit/menu_unlocked_unit.h"
#include "game/model/config/resources.h"
#include "platform/object/transform.h"
#include "platform/object/world.h"

namespace Pexora
{
int CUiStatisticIncrease::Increase(const CResourceManagerUnit& units, EUnit unit, EStatistic type)
{
    const CConfigUnit* config = units.GetConfig(unit);
    if (config == nullptr || ToInt(config->Rank()) <= 1)
        return 0;
    // Compares within the same unit type: attack 20 at rank 4 against 12 at rank 3 gives 8.
    const CConfigUnit* lower =
        units.GetConfig(config->Type(), static_cast<EUnitRank>(ToInt(config->Rank()) - 1));
    if (lower == nullptr)
        return 0;
    return config->GetStatistic(type).Value - lower->GetStatistic(type).Value;
}

void CUiStatisticIncrease::Init(CMenuUnlockedUnit& owner)
{
    CMenuUnlockedUnitComponent::Init(owner);
    if (label != nullptr)
    {
        label->Init();
        label->prefix.assign(1, '+');  // not SetPrefix("+"): GCC 12 misreads that copy (-Wrestrict)
    }
    if (content != nullptr)
        origin = content->LocalPosition();
}

void CUiStatisticIncrease::InitData(EUnit unit)
{
    const SMenuManagerContext* services = menu->Services();
    if (label != nullptr && services != nullptr && services->Resources != nullptr)
        label->Set(Increase(services->Resources->Units(), unit, type));
    // Restarts the bob from rest, so a newer unit set while the popup is open does not begin in
    // mid-swing. The flag is set after this call because Release clears it; it stays false without
    // content, which is why Tick uses content unchecked.
    Release();
    bobbing = content != nullptr;
}

void CUiStatisticIncrease::Release()
{
    bobbing = false;
    bobSeconds = 0.0f;
    if (content != nullptr)
        content->SetLocalPosition(origin);
}

void CUiStatisticIncrease::Tick()
{
    if (!bobbing)
        return;
    bobSeconds =
        std::fmod(bobSeconds + static_cast<float>(World().Clock().DeltaTime()), 2.0f * kBobHalfSeconds);
    // Linear up and down: a triangle wave over one back-and-forth.
    const float t = bobSeconds / kBobHalfSeconds;
    // At 0.15 s t is 0.5, which lifts the content 5 units; at 0.45 s t is 1.5 and the lift is 5
    // again, on the way down.
    const float lift = t <= 1.0f ? t : 2.0f - t;
    content->SetLocalPosition(origin + glm::vec3(0.0f, kBobHeight * lift, 0.0f));
}
}  // namespace Pexora
