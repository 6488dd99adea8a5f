/*
 * Looks up the two offers by name below the arena on each call, the egg before the balloon, and
 * taps at most one of them. Each offer has its own tapped flag, cleared when a battle starts,
 * while both share the time of the last tap.
 */
#include "game/root/autoplay/autoplay_offers.h"

#include "game/battle/arena/arena.h"
#include "game/interface/ant_for_free/arena_ant_for_free_egg.h"
#include "game/interface/bonus_income/arena_bonus_income_unit.h"
#include "game/root/autoplay/autoplay_finger.h"
#include "game/root/autoplay/autoplay_screen.h"
#include "platform/object/object.h"

namespace Pexora
{
namespace
{
// The offers' objects below the arena, as the arena's offers are built.
constexpr const char* kEgg = "Egg";
constexpr const char* kBalloon = "Balloon";
}  // namespace

bool CAutoplayOffers::Play(CArena& arena, double now)
{
    // A tap at 10.0 holds everything back until 11.0. The initial tapTime of -1.0 lets a first
    // call at time 0 through.
    if (now - tapTime < kPopupWaitSeconds)
        return true;
    Platform::CObject* egg = arena.Object().FindChild(kEgg);
    const CArenaAntForFreeEgg* eggOffer = egg != nullptr ? egg->GetComponent<CArenaAntForFreeEgg>() : nullptr;
    if (eggOffer != nullptr && eggOffer->IsActive() && TryTap(egg, eggTapped, now))
        return true;
    Platform::CObject* balloon = arena.Object().FindChild(kBalloon);
    const CArenaBonusIncomeUnit* balloonOffer =
        balloon != nullptr ? balloon->GetComponent<CArenaBonusIncomeUnit>() : nullptr;
    return balloonOffer != nullptr && balloon->ActiveInHierarchy() && !balloonOffer->IsClicked() &&
           TryTap(balloon, balloonTapped, now);
}

bool CAutoplayOffers::TryTap(Platform::CObject* offer, bool& tapped, double now)
{
    if (tapped)
        return false;
    // Under the interface the tap would press a button instead.
    const glm::vec2 point = screen.PointOf(*offer);
    // The flag is still unset here, so a covered offer is tried again on a later call.
    if (!screen.IsSceneAt(point))
        return false;
    tapped = true;
    tapTime = now;
    finger.Tap(point);
    return true;
}
}  // namespace Pexora
